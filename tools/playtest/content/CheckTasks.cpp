/*
 * Tests the tables of quest tasks, daily tasks, achievements and atlas tasks for rows that play
 * could not finish or that would pay out wrongly. CheckTasks is the way in and runs one pass per
 * table; the passes share nothing but the Report, so their order merely sets the order of the
 * lines in it. A pass makes a Check for each row, lets CheckEvent compare the task type with the
 * list for that table, and, for quest tasks and achievements, lets CheckGoal judge condition and
 * number together. Totals that span rows, such as the points on offer, are kept in locals of the
 * pass.
 */
#include <algorithm>
#include <span>
#include "framework/Constant.h"
#include "playtest/content/Report.h"
#include "playtest/content/Topics.h"

namespace gf::Content {

namespace {

using enum TaskType;

// The events that reach each kind of task. One of any other type could never be finished.
constexpr TaskType kDailyEvents[] = {KnockDownOnce, ReleaseSkillOnce, MatingOnce, CatchCockOnce,
                                     TrainCockOnce, FeedingCookOnce,  AdsOnce};
constexpr TaskType kQuestEvents[] = {ReleaseSkillOnce,
                                     MatingOnce,
                                     CatchCockOnce,
                                     GainCockOnce,
                                     HaveCockChildIndexCount,
                                     HaveCockLevelCount,
                                     HaveCockGrowCount,
                                     HaveCockTypeCount,
                                     HaveCockQualityCount,
                                     TrainCockOnce,
                                     FeedingCookOnce,
                                     CatchEventEggCount,
                                     AdsOnce,
                                     OnceGold,
                                     OnceDiamond,
                                     GameLevelOnce,
                                     GameLevelID,
                                     AuctionOnce,
                                     ShopBuyOnce,
                                     DispatchOnce,
                                     MakeSlingshotOnce,
                                     UpgradeBuildOnce,
                                     ReceiveDailyTaskOnce};
// A few more would count, but their cards show no text.
constexpr TaskType kAchievementEvents[] = {MatingOnce,       HaveCockGrowCount, HaveCockTypeCount, HaveCockQualityCount,
                                           PvpGainLimitCock, OnceGold,          OnceDiamond,       GameLevelOnce,
                                           AuctionOnce,      AuctionSellOnce,   AuctionBuyOnce,    PvpLevel};
constexpr TaskType kAtlasEvents[] = {MatingOnce, CatchCockOnce, AuctionOnce, DispatchOnce, ComboCockOnce};

// Stands in a condition column for no condition at all. CheckGoal lets it pass where a type may go
// without one, and demands it of the types in its default case.
constexpr int kAnyCondition = -1;
constexpr std::size_t kDailyChests = 3;
constexpr int kAchievementTabs = 3;
// Discounts are negative and are added up, so a sum of -99 still leaves a price and -100 leaves
// none.
constexpr int kFreeOfCharge = -100;
// Rows of the atlas table share an ID when they belong to one set. The number of rows in this set
// bounds the positions that the other sets may name.
constexpr int kAtlasBaseSet = 1;

// The type comes as the plain number from the table, and the listed values are turned into numbers
// for the comparison, so a number that is no TaskType at all is reported as well.
void CheckEvent(const Check& check, std::string_view column, int type, std::span<const TaskType> events) {
    check.That(std::ranges::count(events, type, Code<TaskType>) > 0, "{} {} does not work in this table", column, type);
}

// The row count of the building's table serves as its highest level. Any other building gets 0,
// which no goal can meet, because CheckGoal also wants the number above 0.
int TopLevelOf(BuildingType building) {
    switch (building) {
        case BuildingType::Mating: return Tables::Mating.GetCount();
        case BuildingType::Train: return Tables::Train.GetCount();
        case BuildingType::PropsHouse: return Tables::ProductionTable.GetCount();
        case BuildingType::Catch: return Tables::Catch.GetCount();
        default: return 0;
    }
}

// The goal of a quest task or an achievement is one that play can reach.
void CheckGoal(const Check& check, TaskType type, std::string_view column, int condition, int number) {
    check.Positive("CompleteNumber", number);
    switch (type) {
        case MatingOnce:
            // The open condition has to be let through before the lookup, since it is not meant as
            // a generation.
            if (condition != kAnyCondition) check.Generation(column, condition);
            break;
        case CatchCockOnce:
        case GainCockOnce:
            if (condition != kAnyCondition) check.Quality(column, condition);
            break;
        case MakeSlingshotOnce: check.Item(column, condition, {PropsType::Sling}); break;
        // Unlike the cases above for mating and catching, -1 gets no exemption here and goes to
        // the lookup like any other number.
        case HaveCockChildIndexCount: check.Generation(column, condition); break;
        case HaveCockLevelCount: check.RoosterLevel(column, condition); break;
        // 0 is a valid condition here, while the group with HaveCockGrowCount below needs one
        // above 0.
        case HaveCockTypeCount: check.Range(column, condition, 0, Code(Heterogeneity::God)); break;
        case HaveCockQualityCount: check.Quality(column, condition); break;
        case HaveCockGrowCount:
        case AuctionSellOnce:
        case AuctionBuyOnce:
        case PvpLevel: check.Positive(column, condition); break;
        // A gold task may name gold or leave the condition open, but naming diamonds is an error;
        // the next case mirrors this.
        case OnceGold: check.OneOf(column, condition, {kAnyCondition, Constant::Gold_ID}); break;
        case OnceDiamond: check.OneOf(column, condition, {kAnyCondition, Constant::Diamond_ID}); break;
        case GameLevelID:
            check.Stage(column, condition);
            // The condition already names one particular level, so there is nothing to count
            // beyond 1.
            check.OneOf("CompleteNumber", number, {1});
            break;
        case UpgradeBuildOnce:
            // Here the condition is the building and the number is the level to reach. If
            // Tables::Train has 10 rows, level 10 passes for that building and 11 is reported.
            check.That(number <= TopLevelOf(static_cast<BuildingType>(condition)), "building {} has no level {}",
                       condition, number);
            break;
        // These types take no condition and must say so with -1. A type that CheckEvent has
        // refused can also end up here and add a second line for the same row.
        default: check.OneOf(column, condition, {kAnyCondition}); break;
    }
}

void CheckMainQuest(Report& report) {
    report.Consecutive(Tables::GuideTask, &Static_GuideTask_t::ID, 1);
    for (const auto& row : Tables::GuideTask.mDatas) {
        const Check check = report.Row(Tables::GuideTask, row.ID);
        const auto type = static_cast<TaskType>(row.Type);
        CheckEvent(check, GF_CELL(row, Type), kQuestEvents);
        // AdsOnce is listed in kQuestEvents, so CheckEvent passes it, and this rule has to refuse
        // it separately.
        check.That(type != AdsOnce, "would stop the quest of a player who watches no video");
        CheckGoal(check, type, GF_CELL(row, FinishCondition), row.CompleteNumber);
        // Counted is used instead of Rewards because the loop below sets a narrower rule for the
        // ids. Entries that are not numbers are dropped, so an unreadable cell also fails the test
        // for one item.
        const std::vector<int> rewards = check.Counted(GF_CELL(row, RewardProps), GF_CELL(row, RewardPropsCount));
        check.That(rewards.size() == 1, "RewardProps must name exactly one item");
        for (int id : rewards) check.OneOf("RewardProps", id, {Constant::Gold_ID, Constant::Diamond_ID});
    }
}

void CheckDailyTasks(Report& report) {
    // Must be complete before the second loop, since no chest may ask for more points than all
    // daily tasks together give. Five tasks of 20 points make 100, so a chest at 120 is reported.
    int pointsOnOffer = 0;
    for (const auto& row : Tables::DailyTask.mDatas) {
        const Check check = report.Row(Tables::DailyTask, row.ID);
        CheckEvent(check, GF_CELL(row, TaskType), kDailyEvents);
        check.Positive(GF_CELL(row, FinishCondition));
        pointsOnOffer += row.RewardPoint;
    }
    for (const auto& row : Tables::DailyTaskReward.mDatas) {
        const Check check = report.Row(Tables::DailyTaskReward, row.AccountLevel);
        // A list of the wrong length is reported but still answered, so the points in it are
        // tested all the same.
        for (int points : check.List(GF_CELL(row, PointNumber), kDailyChests))
            check.Range("PointNumber", points, 1, pointsOnOffer);
        check.That(check.Rewards(GF_CELL(row, PropsIds), GF_CELL(row, PropsNumber)).size() == 1,
                   "PropsIds must name exactly one item");
    }
}

void CheckAchievements(Report& report) {
    // Both sums run over the whole table, which is the case of a player who has completed every
    // achievement.
    int buildingDiscount = 0;
    int slingshotDiscount = 0;
    for (const auto& row : Tables::Achievement.mDatas) {
        const Check check = report.Row(Tables::Achievement, row.ID);
        check.Range(GF_CELL(row, Tittle), 1, kAchievementTabs);
        CheckEvent(check, GF_CELL(row, Type), kAchievementEvents);
        CheckGoal(check, static_cast<TaskType>(row.Type), GF_CELL(row, CompleteCondition), row.CompleteNumber);
        check.That(row.Architecture <= 0 && row.Slingshot <= 0, "raises a price: discounts are negative");
        buildingDiscount += row.Architecture;
        slingshotDiscount += row.Slingshot;
    }
    // The smaller of two negative sums is the larger discount: with -60 and -100 the test sees
    // -100 and fails, so one comparison covers both prices.
    report.Table(Tables::Achievement)
        .That(std::min(buildingDiscount, slingshotDiscount) > kFreeOfCharge, "discounts add up to the whole price");
}

void CheckAtlasTasks(Report& report) {
    const auto& rows = Tables::AtlasTask.mDatas;
    const auto baseLines = std::ranges::count(rows, kAtlasBaseSet, &Static_AtlasTask_t::ID);
    report.Table(Tables::AtlasTask).That(baseLines > 0, "without a line of set 1 every species counts as complete");
    for (const auto& row : rows) {
        // Several rows can have the same ID, so the task type is added to tell them apart in the
        // report.
        const Check check = report.Row(Tables::AtlasTask, fmt::format("{}/{}", row.ID, row.TaskType));
        CheckEvent(check, GF_CELL(row, TaskType), kAtlasEvents);
        check.Positive(GF_CELL(row, Parameter));
        // The other sets point at lines of this one, so its own Position column is not looked at.
        if (row.ID == kAtlasBaseSet) continue;
        // Position holds exactly one entry, counted from 1: with 5 lines in set 1, 5 passes and
        // both 0 and 6 are reported.
        for (int position : check.List(GF_CELL(row, Position), 1)) check.Range("Position", position, 1, baseLines);
    }
}

}  // namespace

void CheckTasks(Report& report) {
    CheckMainQuest(report);
    CheckDailyTasks(report);
    CheckAchievements(report);
    CheckAtlasTasks(report);
}

}  // namespace gf::Content
