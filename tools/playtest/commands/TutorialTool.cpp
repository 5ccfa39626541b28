#include <fmt/format.h>

#include <filesystem>
#include <span>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "model/player/UserModel.h"
#include "playtest/Selector.h"
#include "playtest/hands/FightHand.h"
#include "playtest/hands/TutorialHand.h"
#include "playtest/script/Script.h"
#include "tables/AllTables.h"

namespace gf {
namespace {

constexpr int kStatueLesson = 15, kArenaLesson = 17, kLastLesson = 19;
// The tutorial has been left behind once this level, the first after the arena's, is won.
constexpr int kLastStage = 6001;
// Seconds without a level won or a lesson finished. A whole arena match takes fewer.
constexpr double kLongestStall = 400;

// The stretches of the campaign that teach nothing: from the first of each pair, the pupil is put on the second.
constexpr std::pair<int, int> kShortcuts[] = {{2002, 3001}, {3002, 3003}, {3004, 3005}, {4001, 5005}};

// Between lessons the pupil taps the first of these that it can reach.
constexpr std::string_view kWayOn[] = {"@enterGame",
                                       "@next",
                                       "PopCancel",
                                       "PopOk",
                                       "@cancle",
                                       "@oneGold",
                                       "@OK",
                                       "SelectTalentItem",
                                       "@startMatch",
                                       "@fighting",
                                       "@ok",
                                       "@Exit",
                                       "@quit",
                                       "@close",
                                       "@CloseBtn",
                                       "Close",
                                       "PvpWinDialog > Button",
                                       "ReceiveRewardDialog > Button",
                                       "@gameLevel"};
constexpr std::string_view kYes[] = {"PopOk"};
constexpr std::string_view kWayToAMatch[] = {"@quite", "BuildPvp", "@FindEnemy"};

bool Shows(std::string_view selector) {
    return !Select(selector).empty();
}

bool HasFinished(int group) {
    return UserModel::Instance().IsGuideGroupFinished(group);
}

// Plays a new game from lesson to lesson. Strong roosters and shortcuts are granted to get it there; all else is done
// by pointer.
class Pupil {
public:
    explicit Pupil(Driver& driver) : mDriver(driver) {}

    // `attend` is called while the tutorial leads, and must move it on. Throws when the game cannot go on.
    void Graduate(const std::function<void()>& attend) {
        mDriver.Launch();
        while (!HasFinished(kLastLesson) || UserModel::Instance().GetStageKey() <= kLastStage) {
            ExpectProgress();
            TutorialHand::IsLeading() ? attend() : PlayOn();
        }
    }

private:
    void ExpectProgress() {
        const UserModel& user = UserModel::Instance();
        const auto progress = user.GetStageKey() + std::ssize(user.mFinishedGuideGroupList);
        if (std::exchange(mProgress, progress) != progress) mProgressTime = Time::RealElapsed();
        if (Time::RealElapsed() - mProgressTime < kLongestStall) return;
        throw PlaytestFailure(fmt::format("the game does not go on at stage {} in {}, after lessons {} and a tap on {}",
                                          user.GetStageKey(), Scenes::CurrentName(),
                                          fmt::join(user.mFinishedGuideGroupList, " "), mLastTap));
    }

    void PlayOn() {
        constexpr float kPause = 0.3f;
        if (IsFighting()) return FightHand::Act(mDriver);
        mDriver.Wait(kPause);
        if (TutorialHand::IsLeading()) return;
        if (Shows("AuctionDialog") && !Shows("Gettheresource") && !HasFinished(kStatueLesson)) return;
        if (Shows("Searching")) return;
        if (Shows("GameOverDialog")) TakeShortcut();
        // The pupil that has left a field or a game means it.
        if (Shows("Pop > \"是否确定退出\"") && TapFirst(kYes)) return;
        if (HasFinished(kArenaLesson) && !HasFinished(kLastLesson) && TapFirst(kWayToAMatch)) return;
        TapFirst(kWayOn);
    }

    static bool IsFighting() {
        const std::vector<Ref<Node>> attack = Select("@NormalAttack");
        return !attack.empty() && Driver::ReachablePoint(*attack.front());
    }

    bool TapFirst(std::span<const std::string_view> selectors) {
        for (const std::string_view selector : selectors) {
            for (const Node* node : Select(selector)) {
                const std::optional<Vec2> point = Driver::ReachablePoint(*node);
                if (!point) continue;
                if (selector == "@fighting") Reinforce();
                mLastTap = node->Path();
                mDriver.TapAt(*point);
                return true;
            }
        }
        return false;
    }

    // The opening level is left to the starter, whose opponent must get up again for the lesson on that.
    void Reinforce() {
        RunScriptLine(mDriver, "player stamina 20");
        if (UserModel::Instance().GetStageKey() > StageKey(1, 1)) RunScriptLine(mDriver, "player rooster 1101 30");
    }

    void TakeShortcut() {
        const int stage = UserModel::Instance().GetStageKey();
        for (const auto& [from, to] : kShortcuts) {
            if (stage >= from && stage < to) RunScriptLine(mDriver, fmt::format("player stage {}", to));
        }
    }

    Driver& mDriver;
    int64_t mProgress = 0;
    double mProgressTime = 0;
    std::string mLastTap;
};

std::vector<std::string> StepsNotQuitAt(Driver& driver) {
    std::vector<std::string> steps;
    for (const auto& row : StaticDataInterface::Guide.mDatas) {
        if (!driver.Memory().contains(row.GuideID)) steps.push_back(row.GuideID);
    }
    return steps;
}

// A lesson that has paid out is not replayed, so its later steps are left for the next new player.
bool QuitAtEveryStep(const ToolArguments& arguments, ToolReport& report) {
    Driver driver(arguments);
    auto& memory = driver.Memory();
    if (std::exchange(memory["wants a new save"], 0)) {
        for (const auto& file : std::filesystem::directory_iterator(driver.Options().dataFolder))
            std::filesystem::remove_all(file);
    }
    report["graduates"] = static_cast<double>(memory["graduates"]);
    report["quits"] = static_cast<double>(memory["quits"]);

    Pupil(driver).Graduate([&] {
        TutorialHand::FollowStep(driver, [&](const std::string& step) {
            if (!memory.emplace(step, 1).second) return;
            const bool killed = (++memory["quits"] + arguments.seed) % 2 == 0;
            fmt::print("{} at {}\n", killed ? "killed" : "quit", step);
            driver.Restart(killed);
        });
    });
    report["graduates"] = static_cast<double>(++memory["graduates"]);

    const std::vector<std::string> left = StepsNotQuitAt(driver);
    if (left.empty()) return true;
    if (std::exchange(memory["steps left"], std::ssize(left)) == std::ssize(left))
        throw PlaytestFailure(fmt::format("no player meets {}", left.front()));
    memory["wants a new save"] = 1;
    driver.Restart();
}

void CollectButtons(const Node& node, std::vector<Vec2>& points) {
    if (!node.IsActive()) return;
    if (node.CatchesPointer()) points.push_back(node.ScreenRect().Center());
    for (int i = 0; i < node.ChildCount(); ++i) CollectButtons(*node.Child(i), points);
}

// With nothing to spend, and tapping all that is on the screen whenever a step has ended.
bool Fidget(const ToolArguments& arguments, ToolReport& report) {
    constexpr int kTapsAfterAStep = 40;
    Driver driver(arguments);
    Random random(arguments.seed);
    Pupil(driver).Graduate([&] {
        for (const char* loss : {"gold 0", "energy 0", "item 9001 0"})
            RunScriptLine(driver, fmt::format("player {}", loss));
        TutorialHand::FollowStep(driver);
        for (int i = 0; i < kTapsAfterAStep && TutorialHand::IsLeading(); ++i) {
            std::vector<Vec2> points;
            CollectButtons(Scenes::Root(), points);
            driver.TapAt(points.at(random.Range(0, static_cast<int>(points.size()))));
            ++report["stray taps"];
        }
    });
    return true;
}

const ToolCommand kQuit("tutorial-quits", "Quit at every tutorial step, and play on to the end of the tutorial", {},
                        QuitAtEveryStep);
const ToolCommand kFidget("tutorial-fidget", "Play the tutorial penniless, tapping all that it does not point at", {},
                          Fidget);

}  // namespace
}  // namespace gf
