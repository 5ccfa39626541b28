/*
 * Builds small node trees from markup, steps the engine by hand and checks in which order the
 * hooks of their components ran. A recording component appends the name of its node and of the
 * hook to one global list. Reading that list through the fixture also empties it, so an
 * expectation covers just what happened since the last reading. The last test compares computed
 * positions instead.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace gf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> gCalls;

class Witness : public Component {
public:
    // Set anew by every waking, so it means the latest one to wake; a test that wakes another and
    // still needs the earlier one must copy the handle first.
    static inline Ref<Witness> Instance;

    void Describe(Fields& fields) override { GF_FIELDS(fields, mOrder, mFails); }

    // Runs up to its first wait inside StartRoutine itself, so "begun" is noted at once. The rest
    // takes half a second and then one more frame in the awaited inner routine.
    Routine Count() {
        Note("begun");
        co_await WaitSeconds{0.5f};
        co_await Inner();
        Note("ended");
    }

private:
    Routine Inner() {
        co_await NextFrame{};
        Note("inner");
    }
    void Note(std::string_view call) { gCalls.push_back(GetNode().Name() + " " + std::string(call)); }
    int UpdateOrder() const override { return mOrder; }
    void Awake() override {
        Instance = this;
        Note("awake");
    }
    void Start() override { Note("start"); }
    void Update() override {
        // The empty handle throws on purpose, which leaves Update before anything is noted.
        if (mFails) Ref<Node>()->SetActive(false);
        // Noted in one frame alone, so that longer runs do not fill the list.
        if (Time::FrameCount() == 1) Note("update");
    }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }

    int mOrder = 0;
    bool mFails = false;
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        Register<Witness>();
        gCalls.clear();
    }
    static std::vector<std::string> Calls() { return std::exchange(gCalls, {}); }
};

TEST_F(SceneTest, AllWakeBeforeAnyStartsAndAnInactiveNodeWaits) {
    const Ref<Node> root =
        Build(R"(<Witness name="a"><Witness name="b" mOrder="-1"/><Witness name="c" active="false"/></Witness>)");
    EXPECT_THAT(Calls(), ElementsAre("a awake", "b awake"));
    StepFrames();
    // Waking and starting go down the tree, a before b, whereas updates go by mOrder, so b with -1
    // comes before a with 0.
    EXPECT_THAT(Calls(), ElementsAre("a start", "b start", "b update", "a update"));
    root->Find("c")->SetActive(true);
    EXPECT_THAT(Calls(), ElementsAre("c awake"));
    Engine::Quit();
    // c has woken but had no frame in which to start, and it is still told to quit. Quitting
    // reaches the whole tree before the first node is destroyed.
    EXPECT_THAT(Calls(), ElementsAre("a quit", "b quit", "c quit", "a destroy", "b destroy", "c destroy"));
}

TEST_F(SceneTest, DestructionWaitsForTheFramesEndAndThenEmptiesHandles) {
    const Ref<Node> root = Build(R"(<Node><Witness name="a"/></Node>)");
    const Ref<Witness> witness = Witness::Instance;
    bool called = false;
    auto callback = WhileAlive(witness, [&called] { called = true; });
    witness->GetNode().Destroy();
    EXPECT_EQ(root->ChildCount(), 1);
    StepFrames();
    // The freed slots are taken again, which must not revive the handle.
    Build(R"(<Witness name="b"/>)");
    callback();
    EXPECT_FALSE(witness);
    EXPECT_FALSE(called);
    EXPECT_THROW(witness->GetNode(), std::logic_error);
    // There is no "a start" though a frame was stepped: a node marked for destruction before its
    // first frame does not start.
    EXPECT_THAT(Calls(), ElementsAre("a awake", "a destroy", "b awake"));
}

TEST_F(SceneTest, AFailingUpdateIsReportedAndTheOthersGoOn) {
    Build(R"(<Witness name="a" mFails="true"><Witness name="b"/></Witness>)");
    StepFrames();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Witness on a: used an empty handle")));
    EXPECT_EQ(Calls().back(), "b update");
}

TEST_F(SceneTest, ARoutineStandsStillWhileHiddenOrFrozenAndEndsWithItsOwner) {
    const Ref<Node> node = Build(R"(<Witness name="a"/>)");
    StepFrames();
    Calls();
    Witness::Instance->StartRoutine(Witness::Instance->Count());
    EXPECT_THAT(Calls(), ElementsAre("a begun"));
    node->SetActive(false);
    // One second is longer than the routine's wait, so time counted while hidden, or below while
    // frozen, would let it go on too early.
    StepSeconds(1);
    node->SetActive(true);
    Time::SetScale(0);
    StepSeconds(1);
    EXPECT_THAT(Calls(), IsEmpty());
    Time::SetScale(1);
    StepSeconds(0.6f);
    EXPECT_THAT(Calls(), ElementsAre("a inner", "a ended"));

    Witness::Instance->StartRoutine(Witness::Instance->Count());
    node->Destroy();
    StepSeconds(1);
    EXPECT_THAT(Calls(), ElementsAre("a begun", "a destroy"));
}

TEST_F(SceneTest, ALoadReplacesAllButTheKeptNodesAndTakesNoGameTime) {
    Assets::AddText(AssetKind::Xml, "Scenes/Next", R"(<Scene><Witness name="new"/></Scene>)");
    const Ref<Node> old = Build(R"(<Witness name="old"><Node name="kept"/></Witness>)");
    const Ref<Node> kept = old->Find("kept");
    kept->KeepAcrossScenes();
    StepFrames();
    Calls();
    Scenes::LoadAsync("Next", [] { gCalls.emplace_back("completed"); });
    StepFrames(2);
    EXPECT_THAT(Calls(), ElementsAre("old destroy", "new awake", "completed", "new start"));
    EXPECT_TRUE(kept);
    EXPECT_EQ(Witness::Instance->GetNode().Name(), "new");
    // Three seconds passed to the step must reach the game as a single frame time.
    Engine::Step(3);
    EXPECT_EQ(Time::Delta(), Engine::kFrameTime);

    Scenes::Load("Missing");
    StepFrames();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("no scene Missing")));
    EXPECT_EQ(Scenes::CurrentName(), "Next");
}

TEST_F(SceneTest, TransformsFollowAnchorsMirrorsAndTheCamera) {
    const Ref<Node> scene = Build(R"(<Node>
        <Camera x="1" viewSize="4.8"/>
        <Node name="bird" pos="2 1" scale="-2 2"><Node name="beak" x="0.5"/></Node>
        <Canvas name="ui"><Node name="bar" anchor="fill-top" margin="40 0" height="100" y="-50"/></Canvas></Node>)");
    // The beak lies at 2 - 2 * 0.5 = 1, the camera's own x, hence the middle column 540 of a
    // screen 1080 wide. The view size 4.8 is half the height, so one unit is 960 / 4.8 = 200
    // pixels and y = 1 falls on 960 + 200.
    EXPECT_EQ(scene->Find("bird/beak")->WorldPosition(), Vec3(1, 1, 0));
    EXPECT_EQ(scene->Find("bird/beak")->ScreenPosition(), Vec2(540, 1160));
    EXPECT_EQ(scene->Find("ui/bar")->ScreenRect(), (Rect{{40, 1820}, {1040, 1920}}));
    const Ref<Node> beak = scene->Find("bird/beak");
    beak->SetParent(scene, true);
    // Passing true keeps the place in the world, so the bird's mirroring and scale move into the
    // beak's own values.
    EXPECT_EQ(beak->LocalPosition(), Vec3(1, 1, 0));
    EXPECT_EQ(beak->LocalScale(), Vec3(-2, 2, 1));
}

}  // namespace
}  // namespace gf
