/*
 * Walks the campaign tables row by row and reports what would break a player's progress: levels
 * out of sequence, modules that no level opens, chapters without levels, tutorial steps out of
 * order. The entry point at the end runs the helpers in turn on one Report, which is all they
 * share, and a failed check does not end the walk. Several helpers carry values over from earlier
 * rows, so the order of rows in the tables is itself under test.
 */
#include <algorithm>
#include <map>
#include <set>
#include "playtest/content/Report.h"
#include "playtest/content/Topics.h"

namespace gf::Content {

namespace {

constexpr int kPointsOnChapterMap = 5;
constexpr int kEasyDifficulty = 2;
constexpr int kGuideGroupLimit = 999;
// Both ends are inclusive, and CheckUnlocks steps through the integer codes between them, so the
// enumerators of a range must be contiguous.
constexpr std::pair<OpenModuleType, OpenModuleType> kModuleRanges[] = {
    {OpenModuleType::Mating, OpenModuleType::Sheep},
    {OpenModuleType::Dispatch1, OpenModuleType::Dispatch5},
    {OpenModuleType::Shop1, OpenModuleType::Shop7},
};

Check LevelRow(Report& report, const Static_Gamelevel_t& row) {
    return report.Row(Tables::GameLevel, fmt::format("{}-{}", row.GroupID, row.LevelID));
}

void CheckOpponent(const Check& check, const Static_Gamelevel_t& row) {
    check.Species(GF_CELL(row, Cocks));
    check.Positive(GF_CELL(row, Grow));
    check.Positive(GF_CELL(row, CocksLevel));
    check.Range(GF_CELL(row, AIDifficulty), 0, kEasyDifficulty);

    const std::pair<std::string_view, int> talents[] = {
        {row.Talent1, row.Talent1Level}, {row.Talent2, row.Talent2Level}, {row.Talent3, row.Talent3Level},
        {row.Talent4, row.Talent4Level}, {row.Talent5, row.Talent5Level}, {row.Talent6, row.Talent6Level},
    };
    // Counts from 1 to match the column names, and goes up before empty talents are skipped. With
    // Talent1 empty and Talent2 set, the finding still names Talent2.
    int slot = 0;
    for (const auto& [id, star] : talents) {
        ++slot;
        // An empty id means no talent in this slot, so its star is not looked at either.
        if (id.empty()) continue;
        check.Talent(fmt::format("Talent{}", slot), id);
        check.Range(fmt::format("Talent{}Level", slot), star, 1, kMaxStar);
    }
}

void CheckLevels(Report& report) {
    report.Table(Tables::GameLevel).That(Tables::GameLevel.GetCount() > 0, "has no rows");
    std::set<std::pair<int, int>> takenPoints;
    // Chapter 0 and level 0 stand for the time before the first row. Since goesOn needs a chapter
    // above 0, the first row can pass only as 1-1.
    int chapter = 0;
    int level = 0;
    for (const auto& row : Tables::GameLevel.mDatas) {
        const Check check = LevelRow(report, row);
        // After 2-5, only 2-6 or 3-1 is reachable.
        const bool startsChapter = row.GroupID == chapter + 1 && row.LevelID == 1;
        const bool goesOn = chapter > 0 && row.GroupID == chapter && row.LevelID == level + 1;
        check.That(startsChapter || goesOn, "cannot be reached from {}-{}", chapter, level);
        // Follows the row even when it failed, so one gap gives one finding: in 1-3, 1-5, 1-6 only
        // 1-5 is reported.
        chapter = row.GroupID;
        level = row.LevelID;

        check.That(Tables::Chapter.GetChapter(chapter), "GroupID names no chapter: {}", chapter);
        check.Range(GF_CELL(row, PointIndex), 1, kPointsOnChapterMap);
        // The chapter is part of the key, so two chapters may use the same point. Together with
        // the range above, this lets at most five levels of a chapter pass.
        check.That(takenPoints.emplace(chapter, row.PointIndex).second, "PointIndex is taken by another level");
        CheckOpponent(check, row);
        check.Rewards(GF_CELL(row, RewardProps), GF_CELL(row, RewardPropsCount));
        check.Range(GF_CELL(row, DropProbability), 0, 1);
        check.That(row.DispatchFeedDouble == 0 || Tables::Dispatch.GetDispach(row.DispatchFeedDouble),
                   "DispatchFeedDouble names no expedition: {}", row.DispatchFeedDouble);
    }
}

void CheckUnlocks(Report& report) {
    // Holds the modules that no level has opened so far. Each level erases its own module, so a
    // second erase of the same code fails just like an unknown code, and what is left at the end
    // was never gated.
    std::set<int> closed;
    for (const auto& [first, last] : kModuleRanges) {
        for (int module = Code(first); module <= Code(last); ++module) closed.insert(module);
    }
    int nextShopLayer = Code(OpenModuleType::Shop1);
    for (const auto& row : Tables::GameLevel.mDatas) {
        if (row.OpenModule == Code(OpenModuleType::None)) continue;
        const Check check = LevelRow(report, row);
        if (!check.That(closed.erase(row.OpenModule), "OpenModule {} is unknown or already open", row.OpenModule))
            continue;
        // Codes below Shop1 have no order to keep. A new module range with codes above the shops
        // would be taken for shop layers here.
        if (row.OpenModule < Code(OpenModuleType::Shop1)) continue;
        check.That(row.OpenModule == nextShopLayer, "OpenModule {} opens a shop layer out of order", row.OpenModule);
        // Continues from the layer just found. For Shop1, Shop3, Shop2 both later rows are
        // reported, since Shop4 is expected after Shop3.
        nextShopLayer = row.OpenModule + 1;
    }
    for (int module : closed) {
        report.Table(Tables::GameLevel).That(false, "no level gates module {}, so it is open from the start", module);
    }
}

void CheckChapters(Report& report) {
    report.Consecutive(Tables::Chapter, &Static_Chapter_t::GroupID, 1);
    int city = 1;
    for (const auto& row : Tables::Chapter.mDatas) {
        const Check check = report.Row(Tables::Chapter, row.GroupID);
        // A chapter stays in the city of the one before or moves on by one: after city 2, only 2
        // or 3 passes.
        check.Range(GF_CELL(row, CityID), city, city + 1);
        city = row.CityID;
        check.That(!Tables::GameLevel.GetAllLevelIDs(row.GroupID).empty(), "has no levels");
        // The row count can stand in for a lookup because the ids of GoldHelper must run from 1
        // without gaps, which is checked below.
        check.That(row.GroupID <= Tables::GoldHelper.GetCount(), "has no gold unit in GoldHelper.csv");
    }

    report.Consecutive(Tables::GoldHelper, &Static_GoldHelper_t::GameGroup, 1);
    for (const auto& row : Tables::GoldHelper.mDatas) {
        report.Row(Tables::GoldHelper, row.GameGroup).Positive(GF_CELL(row, Gold));
    }
}

void CheckAccountLevels(Report& report) {
    report.Consecutive(Tables::Account, &Static_Account_t::Level, 1);
    for (const auto& row : Tables::Account.mDatas) {
        const Check check = report.Row(Tables::Account, row.Level);
        check.Positive(GF_CELL(row, Exp));
        check.That(Tables::DailyTaskReward.GetDailyTaskReward(row.Level), "has no chests in DailyTaskReward.csv");
    }
}

void CheckTutorial(Report& report) {
    const int opening = Tables::Guide.GetStartGuideGroupID();
    report.Table(Tables::Guide)
        .That(opening < kGuideGroupLimit, "needs an opening group below {}, or the game never saves", kGuideGroupLimit);

    std::map<int, int> lastStepOfGroup;
    for (const auto& row : Tables::Guide.mDatas) {
        const Check check = report.Row(Tables::Guide, row.GuideID);
        // A group seen for the first time starts at 0, so its first Index must be 1. Each group
        // has its own counter, so rows of different groups may alternate.
        int& lastStep = lastStepOfGroup[row.ID];
        check.That(row.Index == lastStep + 1, "Index must be {}", lastStep + 1);
        lastStep = row.Index;

        for (int group : {row.RequireGuideGroupID, row.SkipGuideGroupID}) {
            // Zero or less means that the step names no group.
            check.That(group <= 0 || !Tables::Guide.GetGuideGroup(group).empty(), "names no group: {}", group);
        }
        // Level 1 and any stage before 1-1 do not count as gates, since a new player meets them
        // from the start.
        const bool isGated = row.RequireLevel > 1 || row.RequireStage >= StageKey(1, 1) || row.RequireGuideGroupID > 0;
        check.That(row.ID != opening || !isGated, "is in the opening group, which a new player must be able to finish");
    }
}

}  // namespace

void CheckCampaign(Report& report) {
    CheckLevels(report);
    CheckUnlocks(report);
    CheckChapters(report);
    CheckAccountLevels(report);
    CheckTutorial(report);
}

}  // namespace gf::Content
