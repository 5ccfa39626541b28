/*
 * Checks the tables behind the buildings: egg hill, eggs, egg events, training ground, breeding
 * house, slingshot stall and expeditions. Each function takes one topic, first requiring the
 * levels or IDs that must be there and then testing the cells of each row. They share only the
 * report, which collects the problems, and most of the upgrade costs go through CheckMaterials.
 */
#include <algorithm>
#include <cmath>
#include "engine/core/Strings.h"
#include "playtest/content/Report.h"
#include "playtest/content/Topics.h"
#include "tables/frame/StrictNumber.h"

namespace gf::Content {

namespace {

// Both ends are included, so the stall may offer the IDs 9001 to 9006.
constexpr int kFirstSlingshot = 9001;
constexpr int kLastSlingshot = 9006;
// These four are row IDs in the EggEvent table, each of which CheckEggEvents requires.
constexpr int kGoldEgg = 101;
constexpr int kDiamondEgg = 102;
constexpr int kRockPaperScissors = 201;
constexpr int kEggSmashing = 202;
constexpr int kSmashPrizeLevels = 3;

// Currencies are not kept among the items, so an upgrade that asks for one could never be paid.
std::vector<int> CheckMaterials(const Check& check, std::string_view column, std::string_view cell,
                                std::string_view countColumn, std::string_view countCell) {
    // The two cells belong together, the first holding the item IDs and the second their counts.
    // The IDs are handed back so that a caller can also limit how many there are, as the slingshot
    // stall does.
    std::vector<int> ids = check.Counted(column, cell, countColumn, countCell);
    for (int id : ids) check.Item(column, id, {PropsType::Building});
    return ids;
}

void CheckEggHill(Report& report) {
    report.Consecutive(Tables::Catch, &Static_Catch_t::Level, 1);
    for (const auto& row : Tables::Catch.mDatas) {
        const Check check = report.Row(Tables::Catch, row.Level);
        // A level may unlock no egg or one, except that level 1 must unlock one, or the player
        // would start without any.
        const std::vector<int> eggs = check.List(GF_CELL(row, UnlockEggID));
        check.That(eggs.size() <= 1, "UnlockEggID may hold only one egg");
        check.That(row.Level > 1 || !eggs.empty(), "UnlockEggID must hold the first egg");
        for (int id : eggs) check.That(Tables::Egg.GetEgg(id), "UnlockEggID names no egg: {}", id);
        check.Generation(GF_CELL(row, Generation));
        check.RoosterLevel(GF_CELL(row, MaxLevel));
        CheckMaterials(check, GF_CELL(row, PropsID), GF_CELL(row, PropsCount));
    }
}

void CheckEggs(Report& report) {
    // Egg IDs are the codes of the rooster qualities, so each code from Epic to Ordinary needs a
    // row. The Quality check on ID below covers the other direction, testing that each row's ID is
    // a quality.
    for (int id = Code(CockQuality::Epic); id <= Code(CockQuality::Ordinary); ++id) {
        report.Row(Tables::Egg, id).That(Tables::Egg.GetEgg(id), "is missing");
    }
    for (const auto& row : Tables::Egg.mDatas) {
        const Check check = report.Row(Tables::Egg, row.ID);
        check.Quality(GF_CELL(row, ID));
        check.WeightedQualities(GF_CELL(row, CockQuality), GF_CELL(row, Probabilitys));
        check.Positive(GF_CELL(row, Weight));
        check.Positive(GF_CELL(row, ForbiddenAreaWeight));
    }
}

// Answers how many gold prizes the row has.
std::size_t CheckMultiples(const Check& check, const Static_EggEvent_t& row) {
    // An empty cell is no problem here and counts as 0 prizes; the caller decides whether that is
    // enough.
    if (row.Multiple.empty()) return 0;
    const auto pieces = Strings::Split(row.Multiple, ';');
    // A piece that is not a number becomes 0, which is not positive and so is reported like any
    // other bad amount. It still counts as a prize: `1.5;x;3` answers 3.
    for (std::string_view piece : pieces) check.Positive("Multiple", ParseStrictNumber<float>(piece).value_or(0));
    return pieces.size();
}

void CheckEggEvents(Report& report) {
    for (int id : {kGoldEgg, kDiamondEgg, kRockPaperScissors, kEggSmashing}) {
        const Check check = report.Row(Tables::EggEvent, id);
        const auto* row = Tables::EggEvent.GetEggEvent(id);
        // The row is dereferenced below, so a missing one must be skipped once it has been
        // reported.
        if (!check.That(row, "is missing")) continue;
        const std::size_t goldPrizes = CheckMultiples(check, *row);
        const std::size_t diamondPrizes = check.List(GF_CELL(*row, DiamondCount)).size();
        if (id != kEggSmashing) {
            // The diamond egg is judged by its diamonds, the gold egg and rock-paper-scissors by
            // their gold multiples.
            check.That((id == kDiamondEgg ? diamondPrizes : goldPrizes) == 1, "needs exactly one amount");
            continue;
        }
        // The six eggs hide one prize of level 1, two of level 2 and three of level 3.
        const std::vector<int> levels = check.List(GF_CELL(*row, RewardLevel));
        // The level doubles as the least number of prizes: 1, 2, 2, 3, 3, 3 passes, while 1, 2, 3,
        // 3, 3 is reported for level 2. More than the least is accepted.
        for (int level = 1; level <= kSmashPrizeLevels; ++level) {
            check.That(std::ranges::count(levels, level) >= level, "RewardLevel needs {0} prizes of level {0}", level);
        }
    }
}

void CheckTrainingGround(Report& report) {
    report.Consecutive(Tables::Train, &Static_Train_t::Level, 1);
    for (const auto& row : Tables::Train.mDatas) {
        const Check check = report.Row(Tables::Train, row.Level);
        check.Positive(GF_CELL(row, Star));
        check.Positive(GF_CELL(row, AddExp));
        check.RoosterLevel(GF_CELL(row, CockMaxLevel));
        CheckMaterials(check, GF_CELL(row, CostPropsIDs), GF_CELL(row, CostPropsCount));
    }
}

void CheckBreedingHouse(Report& report) {
    report.Consecutive(Tables::Mating, &Static_Mating_t::Level, 1);
    for (const auto& row : Tables::Mating.mDatas) {
        const Check check = report.Row(Tables::Mating, row.Level);
        check.Positive(GF_CELL(row, MaxGeneration));
        check.Generation(GF_CELL(row, MaxGeneration));
        CheckMaterials(check, GF_CELL(row, CostProps), GF_CELL(row, CostPropsCount));
    }
}

void CheckSlingshotStall(Report& report) {
    report.Consecutive(Tables::ProductionTable, &Static_ProductionTable_t::Level, 1);
    // Carried across the rows, because the slingshots must be unlocked in order over all the
    // levels and not just within one.
    int next = kFirstSlingshot;
    for (const auto& row : Tables::ProductionTable.mDatas) {
        const Check check = report.Row(Tables::ProductionTable, row.Level);
        for (int id : check.List(GF_CELL(row, UnlockSlingID))) {
            check.Item("UnlockSlingID", id, {PropsType::Sling});
            check.That(id == next && id <= kLastSlingshot, "UnlockSlingID offers {} out of turn", id);
            // Going on from the ID just read, and not from the one expected, reports a gap once.
            // With 9001, 9003, 9004 only 9003 is out of turn.
            next = id + 1;
        }
        // Tested for each row, so the very first level already has to offer a slingshot.
        check.That(next > kFirstSlingshot, "must offer the first slingshot");
        check.That(CheckMaterials(check, GF_CELL(row, CostProps), GF_CELL(row, CostPropsCount)).size() == 1,
                   "CostProps must name exactly one item");
    }
}

void CheckExpeditions(Report& report) {
    constexpr int kFirst = Code(OpenModuleType::Dispatch1);
    constexpr int kLast = Code(OpenModuleType::Dispatch5);
    // Together with the Range check below, this pins the table to the IDs from Dispatch1 to
    // Dispatch5: none may be missing and none may lie outside.
    for (int id = kFirst; id <= kLast; ++id)
        report.Row(Tables::Dispatch, id).That(Tables::Dispatch.GetDispach(id), "is missing");
    for (const auto& row : Tables::Dispatch.mDatas) {
        const Check check = report.Row(Tables::Dispatch, row.ID);
        check.Range(GF_CELL(row, ID), kFirst, kLast);
        check.Positive(GF_CELL(row, Parameter));
        // Asks for the doublings at the first level of the chapter after the last, that is, with
        // the whole campaign behind the player. With 6 chapters that is chapter 7, level 1.
        const int doublings = Tables::GameLevel.GetDispatchRewardMultiple(Tables::Chapter.GetCount() + 1, 1, row.ID);
        // ldexp multiplies by a power of two in floating point, so the product can be compared
        // with the limit without wrapping round as an integer might. A feed of 100 with 3
        // doublings gives 800.
        check.That(std::ldexp(row.RewardFeed, doublings) <= kUnbounded, "RewardFeed overflows once fully doubled");
    }
}

}  // namespace

void CheckBuildings(Report& report) {
    CheckEggHill(report);
    CheckEggs(report);
    CheckEggEvents(report);
    CheckTrainingGround(report);
    CheckBreedingHouse(report);
    CheckSlingshotStall(report);
    CheckExpeditions(report);
}

}  // namespace gf::Content
