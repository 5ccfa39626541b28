// The auction house, the beauty contest and the tile game.
#include <fmt/core.h>

#include <algorithm>

#include "model/formulas/Eligibility.h"
#include "model/formulas/EventWindows.h"
#include "playtest/hands/AuctionHand.h"
#include "playtest/hands/SideGamesHand.h"
#include "playtest/journey/Errands.h"
#include "playtest/journey/Plans.h"
#include "playtest/journey/Visitor.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"

namespace gf {
namespace {

using Plans::Player;

// These take minutes and bring little strength, so the pace of the campaign is measured without counting on them.
bool IsStillToTry(const Visitor& visitor, OpenModuleType module) {
    // Nothing in the journey takes a module out of usedModules again, so once an errand has
    // recorded its module this answers false for good.
    return GameFunction::IsModuleOpen(module) && !visitor.diary.usedModules.contains(module);
}

}  // namespace

void Errands::AttendAuction(Visitor& visitor) {
    const AuctionItemInfo* house = FindValue(Player().mAuctionItemInfos, 1);
    // The main quest can call for another auction after the first has been tried, so its task
    // counts as a reason of its own.
    const bool isWanted = IsStillToTry(visitor, OpenModuleType::Auction) || Plans::QuestFor(TaskType::AuctionOnce);
    // A house without a record has no cooling time to wait for, so a null pointer lets the errand
    // go ahead.
    if (!isWanted || (house && house->coolTime > 0)) return;
    visitor.Tap("BuildAuction");
    visitor.Tap("house1 > Door");
    visitor.Tap("@cockstart");
    visitor.Tap("PopOk");
    visitor.Await("AuctionRoundTip");
    AuctionHand::WatchToEnd(visitor.Hand());
    visitor.diary.usedModules.insert(OpenModuleType::Auction);
    ++visitor.diary.deeds[TaskType::AuctionOnce];
}

void Errands::EnterBeautyContest(Visitor& visitor) {
    constexpr float kLongestShow = 90;
    // Outside the contest's hours nothing is recorded, which leaves the module to be tried on a
    // later visit.
    if (!IsStillToTry(visitor, OpenModuleType::Beauty) || !GameFunction::IsBeautyDuring()) return;
    visitor.Tap("@Beauty");
    visitor.Tap("@Enter");
    visitor.Tap("@Select");
    // The most promising rooster is entered, so the roster must not be empty here.
    visitor.Pick(Plans::Team().front()->UID, "MyCocksDialog > mOnBeautyRoot");
    visitor.Tap("@Start");
    visitor.Await("BeautyResultDialog", kLongestShow);
    visitor.diary.usedModules.insert(OpenModuleType::Beauty);
}

void Errands::PlayTileGame(Visitor& visitor) {
    if (!IsStillToTry(visitor, OpenModuleType::Sheep)) return;
    visitor.Tap("@Eliminate");
    PlayTiles(visitor.Hand());
    visitor.Tap("CockGameOverDialog > @CloseBtn");
    // The result does not matter: a lost game counts as a try just as a won one does.
    visitor.diary.usedModules.insert(OpenModuleType::Sheep);
}

}  // namespace gf
