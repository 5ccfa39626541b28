#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/dialogs/DialogManager.h"
#include "playtest/Selector.h"
#include "playtest/WaysOut.h"
#include "playtest/hands/Slingshot.h"
#include "playtest/hands/TutorialHand.h"
#include "playtest/script/Script.h"

namespace gf {
namespace {

// So many actions on one and the same screen mean that it cannot be left. A whole PvP match takes far fewer.
constexpr int kStuckAfter = 4000;
// From any screen a player finds the way back to the village within so many taps on the ways out.
constexpr int kMostTapsHome = 12;
constexpr float kSettleSeconds = 2;
constexpr std::string_view kDialogPrefix = "dialog ";

constexpr std::string_view kOddTexts[] = {
    "GOLDFEATHER",
    "小鸡快跑",
    "<color=red>红</color>",
    "🐓🐓🐓",
    "甲\n乙",
    " ",
    "13800000000",
    "很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长"};

// Every sound that the game plays by its path. The fights also play the clips that their records name.
constexpr std::string_view kSoundsOfPlay[] = {
    "Sound/defaultButton", "Sound/GetGold",      "Sound/CatchCock", "Sound/eggBroken", "Sound/Shoot",     "Sound/Hit",
    "Sound/Jump",          "Sound/SoftAttacked", "Sound/Fall",      "Sound/battleWin", "Sound/battleLose"};

// Does what no player should be able to break the game with. Its counts live in the driver's memory, across restarts.
class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed) : mDriver(driver), mRandom(seed) {
        AudioManager::sPathAsked = [this](std::string_view path) {
            if (std::ranges::find(kSoundsOfPlay, path) != std::end(kSoundsOfPlay)) return;
            fmt::print("a sound that the game does not play: {}\n", path);
            ++Count("strays");
        };
    }
    ~Monkey() { AudioManager::sPathAsked = nullptr; }
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    int64_t& Count(const std::string& what) { return mDriver.Memory()[what]; }

    void Act() {
        struct Action {
            int weight;
            void (Monkey::*run)();
        };
        constexpr Action kActions[] = {
            {6900, &Monkey::TapTarget}, {500, &Monkey::DoubleTap}, {700, &Monkey::TapAnywhere},
            {1100, &Monkey::Drag},      {300, &Monkey::UseKeys},   {450, &Monkey::Linger},
            {30, &Monkey::StayAway},    {17, &Monkey::LookAway},   {3, &Monkey::Restart}};
        int roll = mRandom.Range(0, 10000);
        for (const Action& action : kActions) {
            roll -= action.weight;
            if (roll >= 0) continue;
            (this->*action.run)();
            break;
        }
        mDriver.Step(mRandom.Range(0, 8));
        WatchScreen();
    }

private:
    Vec2 AnyPoint() { return {mRandom.Range(0.0f, kScreenSize.x), mRandom.Range(0.0f, kScreenSize.y)}; }

    // The middle of something that catches the pointer; mostly of something in front.
    Vec2 AnyTarget() {
        constexpr int kTries = 12;
        std::vector<const Node*> targets;
        CollectTargets(Scenes::Root(), targets);
        Vec2 point = AnyPoint();
        for (int i = 0; i < kTries && !targets.empty(); ++i) {
            // Later nodes are drawn in front, so the better of two draws.
            const int count = static_cast<int>(targets.size());
            const Node* target = targets[std::max(mRandom.Range(0, count), mRandom.Range(0, count))];
            point = target->ScreenRect().Center();
            const std::vector<Ref<Node>> hits = Input::HitList(point);
            if (!hits.empty() && hits.front() == target) break;
        }
        return point;
    }

    static void CollectTargets(const Node& node, std::vector<const Node*>& targets) {
        if (!node.IsActive()) return;
        if (node.CatchesPointer()) targets.push_back(&node);
        for (int i = 0; i < node.ChildCount(); ++i) CollectTargets(*node.Child(i), targets);
    }

    void TapAt(Vec2 point) {
        ++Count("taps");
        const int64_t clicks = Button::ClickCount(), sounds = AudioManager::SoundsAsked();
        mDriver.TapAt(point);
        if (Button::ClickCount() != clicks && AudioManager::SoundsAsked() == sounds) ReportSilence();
    }
    // Nearly every button handler begins with the click, so that the player knows the tap was taken; a quiet one
    // has none by its rules.
    void ReportSilence() {
        if (Button::LastClickWasQuiet()) return;
        const auto button = Button::LastClicked();
        fmt::print("a silent click on {}\n", button ? button->GetNode().Path() : std::string());
        ++Count("silent");
    }

    void TapTarget() { TapAt(AnyTarget()); }
    void TapAnywhere() { TapAt(AnyPoint()); }
    void DoubleTap() {
        TapTarget();
        TapAt(mDriver.PointerPosition());
    }

    void Drag() {
        mDriver.Press(AnyTarget());
        mDriver.MoveTo(mDriver.PointerPosition() + Vec2(mRandom.InsideUnitSphere()) * 500.0f, mRandom.Range(2, 12));
        mDriver.Step(mRandom.Range(0, 20));
        mDriver.Release();
    }

    void UseKeys() {
        Input::PushText(kOddTexts[mRandom.Range(0, static_cast<int>(std::size(kOddTexts)))]);
        mDriver.HoldKey(mRandom.Range(0, 4) == 0 ? Key::Backspace : static_cast<Key>(mRandom.Range('a', 'z' + 1)),
                        0.05f);
    }

    void Linger() { mDriver.Wait(mRandom.Range(0.3f, 3.5f)); }
    // From minutes to days.
    void StayAway() { mDriver.Skip(int64_t{60} << mRandom.Range(0, 12)); }

    void LookAway() {
        Engine::NotifyFocus(false);
        mDriver.Step(2);
        Engine::NotifyFocus(true);
    }

    void Restart() {
        Count("errors") += mDriver.FaultCount();
        mDriver.Restart(mRandom.Range(0, 2) == 0);
    }

    // The scene and the dialogs open on it.
    static std::string ScreenName() {
        std::string screen = Scenes::CurrentName();
        for (const BaseDialog* dialog : Scenes::FindComponents<BaseDialog>()) screen += " " + dialog->ClassName();
        return screen;
    }

    void WatchScreen() {
        const std::string screen = ScreenName();
        for (const BaseDialog* dialog : Scenes::FindComponents<BaseDialog>()) {
            if (const std::string name = dialog->ClassName(); name.ends_with("Dialog"))
                Count(std::string(kDialogPrefix) + name) = 1;
        }
        mActionsOnScreen = std::exchange(mScreen, screen) == screen ? mActionsOnScreen + 1 : 0;
        if (mActionsOnScreen == 0 && mProbed.insert(screen).second && !TutorialHand::IsLeading()) return ProbeWayHome();
        if (mActionsOnScreen < kStuckAfter) return;
        ReportStuck(fmt::format("stuck after {} taps on {}", Count("taps"), screen));
    }

    static bool IsHome() {
        if (Scenes::CurrentName() != Constant::MainScene || DialogManager::Instance->IsDialogExist()) return false;
        const std::vector<Ref<Node>> button = Select("@gameLevel");
        return !button.empty() && Driver::ReachablePoint(*button.front());
    }

    // Of the ways out of the screen in front, the next that this probe has not tried from there: the likeliest may lead
    // deeper, as a question's first answer may be to stay.
    bool TapWayOut(std::map<std::string, size_t>& tried) {
        std::vector<Vec2> points;
        std::string screen;
        for (const Ref<Node>& way : WaysOut()) {
            const std::optional<Vec2> point = Driver::ReachablePoint(*way);
            if (!point) continue;
            points.push_back(*point);
            screen += way->Path() + "\n";
        }
        if (points.empty()) return false;
        mDriver.TapAt(points[tried[screen]++ % points.size()]);
        return true;
    }

    // A catching field that a lesson has left without its way out ends with its catches, so the way out is to shoot.
    bool PlayOut() {
        return Slingshot::WaitUntilReady(mDriver, 0) &&
               Slingshot::ShootEgg(mDriver, Slingshot::kAnyOrdinaryEgg, kSettleSeconds);
    }

    // The first time the monkey sees a screen, it looks for the way back to the village from there. Lessons are
    // left out: they hold the player on purpose.
    void ProbeWayHome() {
        ++Count("probes");
        const std::string start = mScreen;
        std::map<std::string, size_t> tried;
        for (int taps = 0; taps <= kMostTapsHome; ++taps) {
            mDriver.WaitUntil(IsHome, kSettleSeconds);
            if (IsHome() || TutorialHand::IsLeading()) return;
            if (taps < kMostTapsHome && !TapWayOut(tried) && !PlayOut()) mDriver.Wait(kSettleSeconds);
        }
        ReportStuck(fmt::format("no way back to the village within {} taps from {} (now {})", kMostTapsHome, start,
                                Scenes::CurrentName()));
    }

    void ReportStuck(const std::string& what) {
        fmt::print("{}\n{}", what, DescribeTree(Scenes::Root()));
        ++Count("stuck");
        Restart();
    }

    Driver& mDriver;
    Random mRandom;
    std::string mScreen;
    int mActionsOnScreen = 0;
    std::set<std::string> mProbed;
};

bool RunMonkey(const ToolArguments& arguments, ToolReport& report) {
    Driver driver(arguments);
    driver.TolerateFaults();
    driver.Launch();
    Monkey monkey(driver, driver.Options().seed);
    if (!Prefs::KeptFiles().empty()) throw PlaytestFailure("the save could not be read");
    if (const std::string& player = arguments.options.at("player"); player != "new" && !driver.WasRestarted()) {
        RunScriptLine(driver, "player tutorial");
        RunScriptLine(driver, "player " + player);
    }
    while (monkey.Count("taps") < arguments.Number("taps")) monkey.Act();

    const auto isDialog = [](const auto& entry) { return entry.first.starts_with(kDialogPrefix); };
    report["taps"] = static_cast<double>(monkey.Count("taps"));
    report["errors"] = static_cast<double>(monkey.Count("errors") + driver.FaultCount());
    report["stuck"] = static_cast<double>(monkey.Count("stuck"));
    report["dialogs"] = static_cast<double>(std::ranges::count_if(driver.Memory(), isDialog));
    report["restarts"] = static_cast<double>(monkey.Count("restarts"));
    report["probes"] = static_cast<double>(monkey.Count("probes"));
    report["silent"] = static_cast<double>(monkey.Count("silent"));
    report["strays"] = static_cast<double>(monkey.Count("strays"));
    return report["errors"] + report["stuck"] + report["silent"] + report["strays"] == 0;
}

const ToolCommand kMonkey("monkey", "Tap, drag, type, skip time and restart at random",
                          {{"taps", "10000", "How many taps"}, {"player", "advanced", "Who begins: new or advanced"}},
                          RunMonkey);

}  // namespace
}  // namespace gf
