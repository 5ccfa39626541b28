#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "battle/flow/BattleDialog.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "framework/core/ResourceManager.h"
#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "model/rules/CockRules.h"
#include "model/run/RunningManager.h"
#include "playtest/Selector.h"
#include "playtest/Stage.h"
#include "playtest/bench/Floor.h"
#include "playtest/bench/Measure.h"
#include "playtest/bench/RosterBench.h"
#include "playtest/bench/SaveBench.h"
#include "playtest/duels/Duels.h"
#include "playtest/script/Script.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"
#include "tables/StaticDataInterface.h"

namespace gf {
namespace {

constexpr double kFrameMs = 1000.0 / 60;
constexpr int kSceneChanges = 200;
constexpr int kDuels = 100;
// Of all skills, the one whose fights cost the most, by logic and by frame: see docs/playtest.md.
constexpr const char* kBusiestSkill = "YingFenShen";

struct Budget {
    const char* member;
    double limit;
    bool isLeast = false;
};

// A long roster fills the view and refills a row now and then, which ten roosters never do: hence its ratio.
constexpr Budget kBudgets[] = {{"start_ratio", 3},
                               {"frame_ratio", 1.5},
                               {"frame_p99_ms", kFrameMs},
                               {"logic_p99_ms", 1},
                               {"dialog_ms", 50},
                               {"scene_ms", 300},
                               {"extra_mb", 100},
                               {"growth_mb", 2},
                               {"roster_open_ms", 50},
                               {"roster_ratio", 2},
                               {"save_ms", 20},
                               {"catch_up_ms", 5},
                               {"tables_ms", 20},
                               {"fight_speedup", 200, true}};

constexpr std::array kScenes{"CatchScene", "TrainScene", "MatingScene", "SampleScene", "MainScene"};
// What the village opens with one tap, each filled from the player.
constexpr const char* kVillageButtons[] = {
    "@myCocks",   "@gameLevel", "@task",     "@signIn",        "@Achievement",  "@head",        "@Beauty", "@Gift",
    "@comboCock", "@Eliminate", "BuildShop", "BuildPropHouse", "BuildDispatch", "BuildAuction", "BuildPvp"};

constexpr int kEntryShown = -1;
constexpr int kMostLaunchFrames = 600;

// The loading bar's percentage, or kEntryShown once the enter button has taken its place.
int LoadingShown() {
    if (!Select("@enterGame").empty()) return kEntryShown;
    const Ref<Node> bar = Scenes::Find("Progress");
    return bar ? std::stoi(bar->GetComponentInChildren<Text>()->GetText()) : 0;
}

// Which frames of the launch the start-up's rules end, by what each left on the screen. First the two short waits,
// among the frames at the bar's first stage (where the publisher's kit may take frames of its own): the last two there,
// but never the very first frame, which would draw the screen for the first time without them. Then every frame up to
// the enter button, each a pause of the preload or the one that shows the full bar.
std::vector<bool> FramesByRule(const std::vector<int>& shown) {
    constexpr int kShortWaits = 2;
    const auto firstStage = std::ranges::find_if(shown, [](int percent) { return percent > 0; });
    if (firstStage == shown.end()) throw PlaytestFailure("bench: no loading bar");
    const int stage = *firstStage;
    std::vector<bool> byRule(shown.size());
    int waits = kShortWaits;
    for (auto i = std::ssize(shown) - 1; i > firstStage - shown.begin(); --i) {
        const bool isWait = shown[i] == stage && waits > 0;
        waits -= isWait;
        byRule[i] = isWait || shown[i] > stage;
    }
    return byRule;
}

class Bench {
public:
    Bench(Driver& driver, ToolReport& report, const Floor& floor) : mDriver(driver), mReport(report), mFloor(floor) {}

    // The launch whole, and less the frames that the start-up's rules end early so that the loading bar is seen; the
    // budget holds on the second.
    void TimeLaunch() {
        const double opening = TimeMs([this] {
            mDriver.Start();
            mDriver.GetWindow();
        });
        std::vector<int> shown;
        const Frames frames = During([&] {
            for (int frame = 0; shown.empty() || shown.back() != kEntryShown; ++frame) {
                if (frame == kMostLaunchFrames) throw PlaytestFailure("bench: no enter button");
                mDriver.Step();
                shown.push_back(LoadingShown());
            }
        });
        const std::vector<bool> byRule = FramesByRule(shown);
        double whole = opening, lessWaits = opening;
        for (size_t i = 0; i < byRule.size(); ++i) {
            // The window never shows frames faster than this.
            const double displayed = std::max(frames.whole[i], kFrameMs);
            whole += displayed;
            lessWaits += byRule[i] ? frames.logic[i] : displayed;
        }
        mReport["start_ms"] = whole;
        mReport["start_whole_ratio"] = whole / mFloor.startMs;
        mReport["start_less_waits_ms"] = lessWaits;
        mReport["start_ratio"] = lessWaits / mFloor.startMs;
        mReport["start_rule_frames"] = static_cast<double>(std::ranges::count(byRule, true));
        Play({"player tutorial", "player advanced"});
    }

    void TimeFirstOpenings() {
        for (const std::string scene : kScenes) NoteHitch("scene_ms", scene, Play({"scene " + scene, "wait 0.6"}));
        for (const std::string button : kVillageButtons) {
            Play({"scene MainScene", "wait 0.6", "dismiss AdsRewardDialog", "wait 0.4"});
            NoteHitch("dialog_ms", button, Play({"tap " + button, "wait 0.5"}));
        }
        Play({"scene MainScene", "wait 0.6"});
        // The deeper dialogs as they are written: what they cost is loading and rasterising.
        for (const std::string& layout : Assets::List(AssetKind::Xml, "UI")) {
            if (!layout.ends_with("Dialog")) continue;
            Ref<Node> stage;
            const double loading = TimeMs([&] { stage = StageLayout(layout); });
            Frames frames = Play({"wait 0.05"});
            frames.whole.front() += loading;
            NoteHitch("dialog_ms", layout, frames);
            stage->Destroy();
        }
    }

    void TimeFrames(const std::string& skill) {
        const Frames village = Play({"wait 10"});
        const int64_t fighter = PrepareFight(skill);
        Play({"tap @gameLevel"});
        NoteHitch("scene_ms", "BattleScene", Play({"tap @fighting", "wait for PveReadyDialog", "wait 0.6"}));
        const RunningManager& run = *RunningManager::Instance;
        if (StageKey(run.GameGroupID, run.GameLevelID) != mFightStage)
            throw PlaytestFailure("bench: another level opened");
        Play({"tap @startMatch", "tap SelectTalentItem[0]", "wait 3"});
        if (Scenes::FindComponents<BattleDialog>().front()->MyCockUid != fighter) {
            throw PlaytestFailure("bench: another rooster went into the busiest fight");
        }
        const Frames fight = Play({"fight"});
        for (const auto& [uid, cock] : mRosterAside) UserModel::Instance().mCocks[uid] = cock;
        mReport["village_ms"] = Median(village.whole);
        mReport["fight_ms"] = Median(fight.whole);
        mReport["frame_ratio"] = std::max(mReport["village_ms"], mReport["fight_ms"]) / mFloor.frameMs;
        mReport["frame_p99_ms"] = std::max(Percentile(village.whole, 0.99), Percentile(fight.whole, 0.99));
        mReport["logic_p99_ms"] = Percentile(fight.logic, 0.99);
        // The same without the time that other processes took from this one.
        mReport["logic_cpu_p99_ms"] = Percentile(fight.logicCpu, 0.99);
        mReport["fight_frames"] = static_cast<double>(fight.whole.size());
    }

    void WeighMemory() {
        const auto changeScenes = [this](int times) {
            for (int i = 0; i < times; ++i) Play({fmt::format("scene {}", kScenes[i % kScenes.size()])});
            return ResidentMb();
        };
        const double afterEveryScreen = std::max(ResidentMb(), changeScenes(kScenes.size()));
        mReport["extra_mb"] = afterEveryScreen - mFloor.residentMb;
        mReport["growth_mb"] = changeScenes(kSceneChanges) - afterEveryScreen;
    }

private:
    // In milliseconds: the game's own work up to the draw list, and all of the frame.
    struct Frames {
        std::vector<double> logic, whole;
        // The logic in processor time of this thread.
        std::vector<double> logicCpu;
    };

    // Sets up the campaign level whose opponent casts the skill, as late a one as has the most talents, and gives the
    // player a rooster its equal: of its species, level and growth, with its talents. Answers the rooster's UID.
    int64_t PrepareFight(const std::string& skill) {
        const Static_Gamelevel_t* chosen = nullptr;
        for (const auto& level : StaticDataInterface::GameLevel.mDatas) {
            if (StaticDataInterface::Cocks.GetCock(level.Cocks)->Skill != skill) continue;
            if (!chosen || TalentsOf(level).size() >= TalentsOf(*chosen).size()) chosen = &level;
        }
        if (!chosen) throw PlaytestFailure(fmt::format("bench: no level's opponent casts {}", skill));

        UserModel& user = UserModel::Instance();
        auto born = ApiHelper::BornCock(chosen->Cocks, 0, user.mCatchLevel, chosen->Grow);
        auto fighter = std::make_shared<MyCockInfo>(std::move(*born));
        fighter->level = chosen->CocksLevel;
        fighter->talents = TalentsOf(*chosen);
        // Alone, so that the ready panel picks it.
        mRosterAside = std::exchange(user.mCocks, {});
        user.GainCock(fighter, GainCockPath::None);
        mFightStage = StageKey(chosen->GroupID, chosen->LevelID);
        RunScriptLine(mDriver, fmt::format("player stage {}", mFightStage));
        return fighter->UID;
    }

    static std::vector<CockTalentInfo> TalentsOf(const Static_Gamelevel_t& level) {
        std::vector<CockTalentInfo> talents;
        for (const auto& [id, star] : {std::pair{&level.Talent1, level.Talent1Level},
                                       {&level.Talent2, level.Talent2Level},
                                       {&level.Talent3, level.Talent3Level},
                                       {&level.Talent4, level.Talent4Level},
                                       {&level.Talent5, level.Talent5Level},
                                       {&level.Talent6, level.Talent6Level}}) {
            if (!id->empty()) talents.push_back({*id, star});
        }
        return talents;
    }

    // Draws every frame, as the real window would.
    Frames During(const std::function<void()>& play) {
        Window& window = mDriver.GetWindow();
        Frames frames;
        mDriver.SetFrameObserver([&](double stepMs, double stepCpuMs) {
            const double drawListStart = ThreadMs();
            frames.logic.push_back(stepMs + TimeMs([&window] { window.BuildDrawList(); }));
            frames.logicCpu.push_back(stepCpuMs + ThreadMs() - drawListStart);
            frames.whole.push_back(frames.logic.back() + TimeMs([&window] {
                                       window.Present();
                                       FinishDrawing();
                                   }));
        });
        play();
        mDriver.SetFrameObserver({});
        return frames;
    }

    Frames Play(std::initializer_list<std::string> lines) {
        return During([&] {
            for (const std::string& line : lines) RunScriptLine(mDriver, line);
        });
    }

    void NoteHitch(const std::string& member, std::string_view what, const Frames& frames) {
        const double longest = std::ranges::max(frames.whole);
        if (longest > 2 * kFrameMs) fmt::print("{:6.1f} ms  {}\n", longest, what);
        mReport[member] = std::max(mReport[member], longest);
    }

    Driver& mDriver;
    ToolReport& mReport;
    Floor mFloor;
    int mFightStage = 0;
    decltype(DataModel::mCocks) mRosterAside;
};

bool RunBench(const ToolArguments& arguments, ToolReport& report) {
    const Floor floor = Floor::Measure();
    report["floor_start_ms"] = floor.startMs;
    report["floor_frame_ms"] = floor.frameMs;
    report["floor_mb"] = floor.residentMb;

    const bool isAll = arguments.options.at("only") == "all";
    if (!isAll && arguments.options.at("only") != "fight") throw PlaytestFailure("bench: --only takes all or fight");
    Driver driver(arguments);
    Bench bench(driver, report, floor);
    bench.TimeLaunch();
    if (isAll)
        bench.TimeFirstOpenings();
    else
        RunScriptLine(driver, "scene MainScene");
    bench.TimeFrames(arguments.options.at("skill"));
    if (isAll) {
        bench.WeighMemory();
        BenchRoster(driver, report);
        BenchSave(driver, report);
        // The duels step the engine themselves, so the driver's clock would stand still.
        Time::SetWallClock({});
        report["fight_speedup"] = RunDuels(kDuels, arguments.seed).speedup;
        // With nothing cached, and last, since it replaces the rows under the running game.
        ResourceManager::Instance() = {};
        report["tables_ms"] = TimeMs(StaticDataInterface::Init);
    }

    bool allMet = true;
    for (const auto& [member, limit, isLeast] : kBudgets) {
        if (!report.Has(member)) continue;
        const bool isMet = isLeast ? report[member] >= limit : report[member] <= limit;
        fmt::print("{:<16}{:9.2f}  at {} {:<6.4g}{}\n", member, report[member], isLeast ? "least" : "most ", limit,
                   isMet ? "" : "  MISSED");
        allMet &= isMet;
    }
    return allMet;
}

const ToolCommand kBench("bench",
                         "Measure the budgets against a bare SDL loop; best in a release build on an idle machine",
                         {{"only", "all",
                           "all, or fight: only the start-up and the frames of the village and the fight"},
                          {"skill", kBusiestSkill, "The skill that both sides of the timed fight cast"}},
                         RunBench);

}  // namespace
}  // namespace gf
