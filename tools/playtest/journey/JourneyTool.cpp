// `playtest journey`: a new player's visits, from the first fight to a given stage.
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/Config.h"
#include "framework/util/DateTime.h"
#include "framework/util/Utils.h"
#include "model/clock/WorldTimeManager.h"
#include "model/formulas/Eligibility.h"
#include "playtest/journey/Errands.h"
#include "playtest/journey/Plans.h"
#include "playtest/journey/Visitor.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"

namespace gf {
namespace {

using Plans::Player;
using namespace Errands;

// At noon and in the evening, when the beauty contest is open.
constexpr int kVisitHours[] = {12, 20};
constexpr int kVisitsPerDay = std::size(kVisitHours);
// How many visits running the main quest may end on one task, behind the campaign: three days. Over seeds 1 to 12 on
// the way to the last chapter, none took more than three visits.
constexpr int kMostVisitsBehind = 6;
// No fight is begun later than this into a visit.
constexpr double kFightingMinutes = 12, kFirstFightingMinutes = 30;

constexpr Visitor::Errand kOnArrival[] = {SignIn, WelcomeExpeditions, Hatch, CollectSlingshots, Train};
constexpr Visitor::Errand kBeforeChapter[] = {ClaimQuests, UpgradeEggHill, Shop, MakeRoom, HuntInForbiddenArea, Hatch};
constexpr Visitor::Errand kBeforeFight[] = {ClaimQuests, Feed};
constexpr Visitor::Errand kOnLeaving[] = {AttendAuction,   EnterBeautyContest,
                                          PlayTileGame,    FightInArena,
                                          BuildMecha,      ClaimDailyChests,
                                          HuntInTheWild,   UpgradeEggHill,
                                          OrderSlingshots, Shop,
                                          Hatch,           Breed,
                                          Train,           SendExpeditions,
                                          ClaimQuests,     ClaimDailyChests};

std::vector<const Static_Gamelevel_t*> AllLevels() {
    const StaticGamelevel& table = StaticDataInterface::GameLevel;
    std::vector<const Static_Gamelevel_t*> levels;
    for (const int chapter : table.GetAllGroupIDs()) {
        for (const int level : table.GetAllLevelIDs(chapter)) levels.push_back(table.GetGameLevel(chapter, level));
    }
    return levels;
}

int LastStageWon() {
    int won = 0;
    for (const Static_Gamelevel_t* level : AllLevels()) {
        if (GameFunction::IsOpenFunction(level->GroupID, level->LevelID))
            won = StageKey(level->GroupID, level->LevelID);
    }
    return won;
}

std::vector<int> OpenModules() {
    std::vector<int> modules;
    for (const Static_Gamelevel_t* level : AllLevels()) {
        if (level->OpenModule != 0 && GameFunction::IsOpenFunction(level->GroupID, level->LevelID))
            modules.push_back(level->OpenModule);
    }
    return modules;
}

// The stage that the main quest asks the player to win next, from its current task on; 0 past its last such task.
int QuestStage() {
    for (int id = Player().mGuideTaskInfo->mGuideTaskID;; ++id) {
        const Static_GuideTask_t* task = StaticDataInterface::GuideTask.GetGuideTask(id);
        if (!task) return 0;
        if (task->Type == static_cast<int>(TaskType::GameLevelID)) return task->FinishCondition;
    }
}

// How many stages the campaign has been won past the one the main quest is heading for.
int QuestLag() {
    const int asked = QuestStage();
    if (asked == 0) return 0;
    const std::vector<const Static_Gamelevel_t*> levels = AllLevels();
    const auto indexOf = [&](int key) {
        return std::ranges::find_if(
                   levels, [key](const auto* level) { return StageKey(level->GroupID, level->LevelID) == key; }) -
               levels.begin();
    };
    return static_cast<int>(std::max<std::ptrdiff_t>(0, indexOf(LastStageWon()) - indexOf(asked)));
}

// The tutorial groups whose stage has been won, and that are not finished.
std::vector<int> LessonsDue() {
    constexpr int kGroupsBelow = 1000;
    std::vector<int> groups;
    for (int group = 1; group < kGroupsBelow; ++group) {
        const auto steps = StaticDataInterface::Guide.GetGuideGroup(group);
        if (!steps.empty() && GameFunction::IsOpenFunction(steps.front()->RequireStage) &&
            !Player().IsGuideGroupFinished(group))
            groups.push_back(group);
    }
    return groups;
}

class Journey {
public:
    Journey(const ToolArguments& arguments, ToolReport& report)
        : mDriver(arguments), mVisitor(mDriver, static_cast<int>(arguments.Number("to"))), mReport(report) {}

    // Until the goal is won and all that it has opened has been tried, which may take a few visits more.
    bool Travel(int64_t mostDays) {
        mDriver.Launch();
        mDriver.Tap("@enterGame");
        for (; mVisits < mostDays * kVisitsPerDay; StayAway()) {
            Visit();
            if (HasArrived() && UnusedModules().empty() && LessonsDue().empty()) return true;
        }
        throw PlaytestFailure(
            fmt::format("after {} days: stage {} won, modules [{}] unused, tutorial groups [{}] unfinished", mostDays,
                        LastStageWon(), fmt::join(UnusedModules(), " "), fmt::join(LessonsDue(), " ")));
    }

private:
    bool HasArrived() const { return GameFunction::IsOpenFunction(mVisitor.Goal()); }
    double Days() const { return static_cast<double>(mVisits) / kVisitsPerDay; }
    double Minutes() const { return (Time::RealElapsed() - mVisitStart) / 60; }

    // The goal's last win may have opened what only a fight can use: the talent cards' lesson, or the skills.
    bool IsFightDue() const {
        return !LessonsDue().empty() || std::ranges::count(UnusedModules(), Code(OpenModuleType::Skill)) > 0;
    }

    std::vector<int> UnusedModules() const {
        std::vector<int> modules = OpenModules();
        std::erase_if(modules,
                      [this](int id) { return mVisitor.diary.usedModules.contains(static_cast<OpenModuleType>(id)); });
        return modules;
    }

    void RunAll(std::span<const Visitor::Errand> errands) {
        for (const Visitor::Errand errand : errands) Run(errand);
    }

    void Run(Visitor::Errand errand) {
        mVisitor.Run(errand);
        CheckQuestHears();
    }

    void Visit() {
        const bool hadArrived = HasArrived();
        const double fightingMinutes = ++mVisits == 1 ? kFirstFightingMinutes : kFightingMinutes;
        mVisitStart = Time::RealElapsed();
        mVisitor.diary.lossesThisVisit = mVisitor.diary.catchesThisVisit = mVisitor.diary.matchesThisVisit = 0;
        if (hadArrived && IsFightDue()) mVisitor.AllowFight(Player().GetStageKey());
        RunAll(kOnArrival);
        while (FightChapter(fightingMinutes))
            fmt::print("  chapter {} won on day {}, {:.0f} minutes into the visit\n", Player().mGameGroupID - 1, Days(),
                       Minutes());
        RunAll(kOnLeaving);
        if (Player().mDailyTasks.contains(TaskType::AdsOnce)) throw PlaytestFailure("a video was watched");
        CheckQuest();
        mMinutesPlayed += Minutes();
        if (!hadArrived) mReport["days"] = Days();
        Report();
    }

    // Answers whether the chapter has been won.
    bool FightChapter(double untilMinute) {
        const int chapter = Player().mGameGroupID;
        const auto progress = [this] { return std::pair(Player().GetStageKey(), mVisitor.diary.fights); };
        RunAll(kBeforeChapter);
        while (Player().mGameGroupID == chapter && Minutes() < untilMinute) {
            RunAll(kBeforeFight);
            const auto before = progress();
            Run(FightCampaign);
            if (progress() == before) break;
        }
        return Player().mGameGroupID > chapter;
    }

    // An errand that has done what the main quest's task asks, as often as it asks, has moved the quest on: an event
    // that never reaches the task holds the quest there for good. Tasks that ask for a particular one are left to
    // CheckQuest.
    void CheckQuestHears() {
        const GuideTaskInfo& quest = *Player().mGuideTaskInfo;
        if (quest.mGuideTaskID != mTaskHeard) {
            mTaskHeard = quest.mGuideTaskID;
            mDeedsBefore = mVisitor.diary.deeds;
            return;
        }
        const Static_GuideTask_t* task = StaticDataInterface::GuideTask.GetGuideTask(quest.mGuideTaskID);
        if (!task || task->FinishCondition != UserModel::kAnyCondition ||
            quest.mGuideTaskStatus == TaskStatus::Complete)
            return;
        const auto type = static_cast<TaskType>(task->Type);
        const int done = mVisitor.diary.deeds[type] - mDeedsBefore[type];
        if (done >= task->CompleteNumber)
            throw PlaytestFailure(
                fmt::format("the main quest stalls at task {}: done {} times since it began, it counts {}",
                            quest.mGuideTaskID, done, quest.mGuideTaskTimes));
    }

    // A task may wait a visit or two for the errand that does it, while the campaign goes on; one that its event never
    // reaches holds the quest there for good.
    void CheckQuest() {
        const int task = Player().mGuideTaskInfo->mGuideTaskID;
        mVisitsBehind = QuestLag() == 0 ? 0 : task == mTaskBehind ? mVisitsBehind + 1 : 1;
        mTaskBehind = task;
        mMostVisitsBehind = std::max(mMostVisitsBehind, mVisitsBehind);
        if (mVisitsBehind > kMostVisitsBehind)
            throw PlaytestFailure(
                fmt::format("the main quest stalls at task {}, {} stages behind the campaign for {} visits", task,
                            QuestLag(), mVisitsBehind));
    }

    void StayAway() {
        const int64_t now = WorldTimeManager::Instance->TimestampNow();
        const DateTime today = Utils::TimestampToDateTime(now, Config::TIMEZONE_OFFSET_HOUR).Date();
        const int turn = mVisits % kVisitsPerDay;
        const DateTime next = today.AddDays(turn == 0 ? 1 : 0).AddSeconds(kVisitHours[turn] * 3600);
        mDriver.Skip((Utils::DateTimeToTimestamp(next, Config::TIMEZONE_OFFSET_HOUR) - now) / 1000);
        // A game left running looks at the date only once a minute.
        constexpr float kDateCheckSeconds = 61;
        if (turn == 0) mDriver.WaitUntil([] { return !Player().mIsSignIn; }, kDateCheckSeconds);
    }

    void Report() {
        const UserModel& player = Player();
        mReport["stage"] = LastStageWon();
        mReport["guide_groups"] = static_cast<double>(player.mFinishedGuideGroupList.size());
        mReport["modules"] = static_cast<double>(OpenModules().size());
        mReport["modules_used"] = static_cast<double>(mVisitor.diary.usedModules.size());
        mReport["quest"] = player.mGuideTaskInfo->mGuideTaskID;
        mReport["most_visits_behind"] = mMostVisitsBehind;
        mReport["fights"] = mVisitor.diary.fights;
        mReport["losses"] = mVisitor.diary.losses;
        mReport["visit_minutes"] = std::round(mMinutesPlayed / mVisits);
        mReport["arena_rank"] = player.GetPvpLevel();
        for (const auto& [tier, matches] : mVisitor.diary.matchesByTier) {
            mReport[fmt::format("arena_tier{}_played", tier)] = matches.played;
            mReport[fmt::format("arena_tier{}_won", tier)] = matches.won;
        }

        std::vector<std::string> team;
        for (const auto& cock : Plans::Team())
            team.push_back(fmt::format("{}(q{} g{} l{})", Plans::Power(*cock), cock->GetSpecies()->Quality,
                                       cock->childIndex, cock->level));
        fmt::print(
            "day {:4.1f} {:2.0f} min: won {}, next {}, lost {} | team {} | hill {} house {} ground {} stall {} | gold "
            "{} diamonds {} quest {}\n",
            Days(), Minutes(), LastStageWon(), Plans::OpponentPower(), mVisitor.diary.lossesThisVisit,
            fmt::join(team, " "), player.mCatchLevel, player.mMatintLevel, player.mTrainLevel, player.mSlingShotLevel,
            player.mGold, player.mDiamond, player.mGuideTaskInfo->mGuideTaskID);
    }

    Driver mDriver;
    Visitor mVisitor;
    ToolReport& mReport;
    int mVisits = 0, mTaskBehind = 0, mVisitsBehind = 0, mMostVisitsBehind = 0, mTaskHeard = 0;
    std::map<TaskType, int> mDeedsBefore;
    double mVisitStart = 0, mMinutesPlayed = 0;
};

const ToolCommand kJourney("journey", "Play as a new player, by pointer alone, in two visits a day",
                           {{"to", "30005", "The key of the last stage to win"},
                            {"days", "30", "Fail after so many days"}},
                           [](const ToolArguments& arguments, ToolReport& report) {
                               return Journey(arguments, report).Travel(arguments.Number("days"));
                           });

}  // namespace
}  // namespace gf
