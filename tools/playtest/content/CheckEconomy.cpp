/*
 * Checks items, shop offers, the building draw and the gifts for signing in, watching ads and
 * lucky draws. Items come first as the common ground, because the other tables refer to them by
 * id; still, each helper looks up what it needs and depends on no result of another. The shop and
 * the first pass of the building draw are tied to row position, so moving a row can fail a check
 * even if its values stay the same.
 */
#include <set>
#include "framework/Constant.h"
#include "playtest/content/Report.h"
#include "playtest/content/Topics.h"

namespace gf::Content {

namespace {

constexpr int kGrain = 2101;
// Each id must exist in the item table with exactly this type. A new id used directly in code
// belongs here, or a change to the table could break it unnoticed.
constexpr std::pair<int, PropsType> kItemsNamedInCode[] = {
    {Constant::Gold_ID, PropsType::Money},
    {Constant::Diamond_ID, PropsType::Diamond},
    {kGrain, PropsType::CockExp},
    {2102, PropsType::CockExp},
    {2103, PropsType::CockExp},
    {7201, PropsType::RandomBuilding},
    {8401, PropsType::CockUpLevel},
    {9001, PropsType::Sling},
    {9002, PropsType::Sling},
    {9003, PropsType::Sling},
};
// The last two digits of a growth item pick one of the four properties, or with 5 a random one.
constexpr int kGrowthItemEndings = 5;
// Both ends count, hence the + 1. Seven layers of four offers make 28 rows.
constexpr int kShopLayers = Code(OpenModuleType::Shop7) - Code(OpenModuleType::Shop1) + 1;
constexpr int kOffersPerLayer = 4;
// Rows up to and including this id form the first pass, which is played once; rows above it
// repeat.
constexpr int kDrawLoopBoundary = 1000;

void CheckItems(Report& report) {
    const Check table = report.Table(Tables::Props);
    for (const auto& [id, type] : kItemsNamedInCode) table.Item("the code", id, {type});
    // These two only have to exist; their type is left open.
    for (int id : {Constant::UserExp_ID, Constant::CockExp_ID}) table.Item("the code", id);
    table.That(!Tables::Props.GetPropsByType(PropsType::ComboCock).empty(), "needs a mecha part");

    for (const auto& row : Tables::Props.mDatas) {
        const Check check = report.Row(Tables::Props, row.ID);
        // Reward lists use this id for a rooster, so an item with the same id could not be told
        // apart from it.
        check.That(row.ID != kRoosterReward, "this id stands for a rooster in rewards");
        switch (static_cast<PropsType>(row.Type)) {
            case PropsType::CockProperty:
                // An id ending in 05 passes, while endings 00 and 06 fail. The case then falls
                // through, because growth items need a positive Parameter as well.
                check.Range("the ending of ID", row.ID % 100, 1, kGrowthItemEndings);
                [[fallthrough]];
            case PropsType::CockExp:
            case PropsType::CockUpLevel:
            case PropsType::Sling: check.Positive(GF_CELL(row, Parameter)); break;
            default: break;
        }
    }
}

void CheckShop(Report& report) {
    report.Table(Tables::Shop)
        .That(Tables::Shop.GetCount() == kShopLayers * kOffersPerLayer, "needs {} offers for each of {} layers",
              kOffersPerLayer, kShopLayers);
    // Shop ids may skip numbers but not repeat, so they are collected here instead of being tested
    // as consecutive.
    std::set<int> ids;
    int position = 0;
    for (const auto& row : Tables::Shop.mDatas) {
        const Check check = report.Row(Tables::Shop, row.ID);
        check.That(ids.insert(row.ID).second, "ID is taken by an earlier row");
        // The layer follows from the row position: rows 0 to 3 must be layer 1, row 4 starts layer
        // 2. Offers of one layer must therefore stand together.
        check.OneOf(GF_CELL(row, Layer), {position / kOffersPerLayer + 1});
        check.Reward(GF_CELL(row, propId));
        check.OneOf(GF_CELL(row, Currency), {Constant::Gold_ID, Constant::Diamond_ID});
        check.Positive(GF_CELL(row, GroupNum));
        check.Positive(GF_CELL(row, PurchaseCap));
        check.Positive(GF_CELL(row, Price));
        // Applies to position 0 alone; any later offer passes at once.
        check.That(position > 0 || (row.propId == kGrain && row.Currency == Constant::Gold_ID),
                   "the tutorial buys the first offer, so it must be item {} for gold", kGrain);
        ++position;
    }
}

void CheckDrawLoop(Report& report) {
    int firstPassLength = 0;
    for (const auto& row : Tables::DrawLoop.mDatas) {
        const Check check = report.Row(Tables::DrawLoop, row.Id);
        check.Item(GF_CELL(row, propId), {PropsType::Building});
        // Repeating rows need no running number, but their building has been checked by now.
        if (row.Id > kDrawLoopBoundary) continue;
        check.That(row.Id == firstPassLength + 1, "row {} must come here", firstPassLength + 1);
        // Follows the id found, so 1, 2, 4, 5 gives one finding, at 4.
        firstPassLength = row.Id;
    }
    report.Table(Tables::DrawLoop)
        .That(!Tables::DrawLoop.GetLooNumber().empty(), "needs a repeating row, with an id above {}",
              kDrawLoopBoundary);
}

void CheckGifts(Report& report) {
    report.Consecutive(Tables::SignIn, &Static_SignIn_t::DayIndex, 1);
    for (const auto& row : Tables::SignIn.mDatas) {
        const Check check = report.Row(Tables::SignIn, row.DayIndex);
        check.That(row.Gold > 0 || row.PropsID > 0 || row.CockID > 0, "gives nothing");
        if (row.CockID > 0) check.Species(GF_CELL(row, CockID));
        // Without an item the count has no meaning, so it is not checked.
        if (row.PropsID <= 0) continue;
        check.Reward(GF_CELL(row, PropsID));
        check.Positive(GF_CELL(row, PropsCount));
    }

    // Starting from 0 makes the first Count at least 1; equal neighbours fail as well.
    int previousCount = 0;
    for (const auto& row : Tables::AdsCountReward.mDatas) {
        const Check check = report.Row(Tables::AdsCountReward, row.Count);
        check.That(row.Count > previousCount, "Count must ascend");
        check.Species(GF_CELL(row, RewardCockId));
        previousCount = row.Count;
    }

    report.Table(Tables::LuckDraw).That(Tables::LuckDraw.GetCount() > 0, "has no rows");
    for (const auto& row : Tables::LuckDraw.mDatas) {
        report.Row(Tables::LuckDraw, row.GroupId).Prizes(GF_CELL(row, PropType), GF_CELL(row, PropParameter));
    }
}

}  // namespace

void CheckEconomy(Report& report) {
    CheckItems(report);
    CheckShop(report);
    CheckDrawLoop(report);
    CheckGifts(report);
}

}  // namespace gf::Content
