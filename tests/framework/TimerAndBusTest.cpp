/*
 * Drives the timers of a component and the message bus frame by frame and compares what the
 * callbacks left behind. Callbacks made by Note append their mark to mHeard, so one string shows
 * who ran, how often and in which order. The tests cover callbacks that throw, and ones that
 * change the timers or listeners while these are being served.
 */
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "framework/FrameworkTest.h"
#include "framework/core/CommonEventType.h"
#include "framework/core/CustomBehaviour.h"

namespace gf {
namespace {

// The using-declarations make these members of the base callable from the tests.
struct Host : CustomBehaviour {
    using CustomBehaviour::RemoveScheduler;
    using CustomBehaviour::StartScheduler;
    using CustomBehaviour::StartSchedulerOnce;
    using CustomBehaviour::Subscribe;
};

class TimerAndBusTest : public FrameworkTest {
protected:
    auto Note(const char* mark) {
        return [this, mark] { mHeard += mark; };
    }
    static void Fail() { throw std::runtime_error("broken"); }
    static void Emit(const char* route) { MessageManager::Instance().EmitMessage(route); }

    Ref<Host> mHost = Node::Create("Host")->AddComponent<Host>();
    std::string mHeard;
};

TEST_F(TimerAndBusTest, TimersFireTheirCountAndDropTheOvershoot) {
    std::map<int, int> firings;
    for (const int loops : {-1, 0, 1, 3}) mHost->StartScheduler([&, loops] { ++firings[loops]; }, 0.05f, loops);
    for (int frame = 0; frame < 40; ++frame) Engine::Step(0.016f);
    // A timer starts again from zero when it fires: 0.05 s takes four frames of 0.016 s, so 40
    // frames give 10 firings. Carrying the overshoot over would give 12. A count of 0 fires once,
    // like 1, and -1 has no end.
    EXPECT_EQ(firings, (std::map<int, int>{{-1, 10}, {0, 1}, {1, 1}, {3, 3}}));
}

TEST_F(TimerAndBusTest, TimersStandStillWhileInactiveOrAtScaleZero) {
    mHost->StartSchedulerOnce(Note("x"), 0.5f);
    StepSeconds(0.4f);
    mHost->SetActive(false);
    StepSeconds(1);
    mHost->SetActive(true);
    Time::SetScale(0);
    StepSeconds(1);
    EXPECT_EQ(mHeard, "");
    Time::SetScale(1);
    // Only 0.4 s has counted so far; this brings it to 0.55 s, past the 0.5 s delay.
    StepSeconds(0.15f);
    EXPECT_EQ(mHeard, "x");
}

TEST_F(TimerAndBusTest, ChangesMadeByACallbackHoldFromTheNextFrame) {
    int64_t victim = -1;
    // Takes victim by reference, because the id exists only after this callback has been
    // scheduled.
    const auto meddle = [&] {
        mHost->RemoveScheduler(victim);
        mHost->StartSchedulerOnce(Note("new "), 0);
    };
    mHost->StartSchedulerOnce(meddle, 0);
    victim = mHost->StartScheduler(Note("removed "), 0, -1);
    StepFrames();
    EXPECT_EQ(mHeard, "removed ");
    StepFrames(3);
    EXPECT_EQ(mHeard, "removed new ");
}

TEST_F(TimerAndBusTest, AFailingTimerOrListenerIsLoggedAndTheOthersGoOn) {
    mHost->StartScheduler(Fail, 0, 2);
    mHost->StartScheduler(Note("t"), 0, -1);
    StepFrames(3);
    // A firing that throws still uses up one of its loops: two faults in three frames, while the
    // other timer runs in all three.
    EXPECT_EQ(TakeFaults(), std::vector<std::string>(2, "Update:broken"));

    mHost->Subscribe("ROUTE", Fail);
    mHost->Subscribe("ROUTE", Note("m"));
    Emit("ROUTE");
    EXPECT_EQ(TakeFaults().size(), 1u);
    EXPECT_EQ(mHeard, "tttm");
}

TEST_F(TimerAndBusTest, ListenersHearOnceAndLeaveWhenDestroyedEvenMidMessage) {
    std::unique_ptr<Subscription> later;
    Subscription first("ROUTE", [&] {
        later.reset();
        mHeard += "a";
    });
    later = std::make_unique<Subscription>("ROUTE", Note("b"));
    // The constructor has already subscribed it, so adding it again must not make it hear twice.
    MessageManager::Instance().AddListener("ROUTE", &first);
    mHost->Subscribe("ROUTE", Note("c"));
    mHost->SetActive(false);
    Emit("ROUTE");
    // "b" is missing because the first listener destroys its subscription mid-message; "c" is
    // heard although its host is inactive.
    EXPECT_EQ(mHeard, "ac");

    mHost->GetNode().Destroy();
    StepFrames();
    Emit("ROUTE");
    EXPECT_EQ(mHeard, "aca");
}

TEST_F(TimerAndBusTest, FocusAndQuitReachTheBusBeforeAnythingIsTornDown) {
    Assets::AddText(AssetKind::Xml, "Scenes/Next", "<Scene/>");
    // Keeps the host, and with it the three subscriptions, through the change of scene below.
    mHost->GetNode().KeepAcrossScenes();
    mHost->Subscribe(CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE, Note("hide "));
    mHost->Subscribe(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW, Note("show "));
    mHost->Subscribe(CommonEventType::COMMON_EVENT_TYPE_GAME_QUIT, Note("quit"));
    Build("<Managers/>");
    Scenes::Load("Next");
    StepFrames(2);
    Engine::NotifyFocus(false);
    Engine::NotifyFocus(true);
    Engine::Quit();
    EXPECT_EQ(mHeard, "hide show quit");
}

}  // namespace
}  // namespace gf
