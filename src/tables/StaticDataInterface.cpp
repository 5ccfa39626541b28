/*
 * Owns the one object of each table and starts them all. The tables are global objects of
 * different types that other code reads directly, as DisplayNames does with Props. All lists them
 * through their common base TableBase, and Init walks that list. Init has to succeed before the
 * game looks anything up. A new table needs a definition, an entry in All, and its file, key and
 * columns.
 */
#include "tables/StaticDataInterface.h"

#include "tables/AllTables.h"

#include "engine/core/Log.h"
#include "tables/StaticConfig.h"
#include "tables/auction/StaticAuctionCard.h"
#include "tables/auction/StaticAuctionCardTip.h"
#include "tables/auction/StaticAuctionShop.h"
#include "tables/campaign/StaticAccount.h"
#include "tables/campaign/StaticChapter.h"
#include "tables/campaign/StaticGamelevel.h"
#include "tables/care/StaticCockBeautyContest.h"
#include "tables/care/StaticDispatch.h"
#include "tables/care/StaticMating.h"
#include "tables/care/StaticMatingSpecial.h"
#include "tables/care/StaticTrain.h"
#include "tables/catching/StaticCatch.h"
#include "tables/catching/StaticEgg.h"
#include "tables/catching/StaticEggEvent.h"
#include "tables/economy/StaticGoldHelper.h"
#include "tables/economy/StaticProductionTable.h"
#include "tables/economy/StaticProps.h"
#include "tables/economy/StaticShop.h"
#include "tables/frame/TableError.h"
#include "tables/prizes/StaticAdsCountReward.h"
#include "tables/prizes/StaticDrawLoop.h"
#include "tables/prizes/StaticLuckDraw.h"
#include "tables/prizes/StaticPrize.h"
#include "tables/pvp/StaticPvpLevelDraw.h"
#include "tables/pvp/StaticPvpWinBox.h"
#include "tables/pvp/StaticPvpWinDraw.h"
#include "tables/roosters/StaticCock.h"
#include "tables/roosters/StaticCockGeneration.h"
#include "tables/roosters/StaticCockLevel.h"
#include "tables/roosters/StaticCockSlot.h"
#include "tables/roosters/StaticComboCock.h"
#include "tables/roosters/StaticSkill.h"
#include "tables/roosters/StaticTalent.h"
#include "tables/tasks/StaticAchievement.h"
#include "tables/tasks/StaticAtlasTask.h"
#include "tables/tasks/StaticDailyTask.h"
#include "tables/tasks/StaticDailyTaskReward.h"
#include "tables/tasks/StaticGuideTask.h"
#include "tables/tasks/StaticSignIn.h"
#include "tables/tutorial/StaticBuildingTip.h"
#include "tables/tutorial/StaticGuide.h"
#include "tables/tutorial/StaticTips.h"

namespace gf {

// The objects in this file are constructed from top to bottom, but their order against globals of
// other source files is not fixed. The constructor of a global elsewhere must therefore not use a
// table. Init stands apart from construction so that it runs at a chosen moment and its errors can
// be caught.
StaticConfig StaticDataInterface::Configs;
StaticAccount StaticDataInterface::Account;
StaticCatch StaticDataInterface::Catch;
StaticCock StaticDataInterface::Cocks;
StaticCockLevel StaticDataInterface::CockLevel;
StaticGamelevel StaticDataInterface::GameLevel;
StaticTrain StaticDataInterface::Train;
StaticMating StaticDataInterface::Mating;
StaticProps StaticDataInterface::Props;
StaticTalent StaticDataInterface::Talent;
StaticDailyTask StaticDataInterface::DailyTask;
StaticDailyTaskReward StaticDataInterface::DailyTaskReward;
StaticEgg StaticDataInterface::Egg;
StaticChapter StaticDataInterface::Chapter;
StaticCockSlot StaticDataInterface::CockSlot;
StaticSignIn StaticDataInterface::SignIn;
StaticSkill StaticDataInterface::Skill;
StaticBuildingTip StaticDataInterface::BuildingTip;
StaticGuide StaticDataInterface::Guide;
StaticAuctionShop StaticDataInterface::AuctionShop;
StaticAuctionCard StaticDataInterface::AuctionCard;
StaticAuctionCardTip StaticDataInterface::AuctionCardTip;
StaticEggEvent StaticDataInterface::EggEvent;
StaticCockBeautyContest StaticDataInterface::BeautyContest;
StaticGoldHelper StaticDataInterface::GoldHelper;
StaticShop StaticDataInterface::Shop;
StaticProductionTable StaticDataInterface::ProductionTable;
StaticMatingSpecial StaticDataInterface::MatingSpecial;
StaticCockGeneration StaticDataInterface::CockGeneration;
StaticDispatch StaticDataInterface::Dispatch;
StaticDrawLoop StaticDataInterface::DrawLoop;
StaticAchievement StaticDataInterface::Achievement;
StaticTips StaticDataInterface::Tips;
StaticGuideTask StaticDataInterface::GuideTask;
StaticAdsCountReward StaticDataInterface::AdsCountReward;
StaticAtlasTask StaticDataInterface::AtlasTask;
StaticPrize StaticDataInterface::Prize;
StaticLuckDraw StaticDataInterface::LuckDraw;
StaticPvpWinBox StaticDataInterface::PvpBox;
StaticPvpWinDraw StaticDataInterface::PvpWinDraw;
StaticPvpLevelDraw StaticDataInterface::PvpLevelDraw;
StaticComboCock StaticDataInterface::ComboCock;

// The pointers in the span are const, but the tables behind them are not, as Init has to change
// them.
std::span<TableBase* const> StaticDataInterface::All() {
    // Static, because the returned span only points at this array and would dangle if the array
    // ended with the call. The list is kept by hand, in the order of the definitions above: a
    // table left out still compiles and can be used, but Init never reaches it.
    static TableBase* const kTables[] = {
        &Configs,      &Account,         &Catch,         &Cocks,          &CockLevel,
        &GameLevel,    &Train,           &Mating,        &Props,          &Talent,
        &DailyTask,    &DailyTaskReward, &Egg,           &Chapter,        &CockSlot,
        &SignIn,       &Skill,           &BuildingTip,   &Guide,          &AuctionShop,
        &AuctionCard,  &AuctionCardTip,  &EggEvent,      &BeautyContest,  &GoldHelper,
        &Shop,         &ProductionTable, &MatingSpecial, &CockGeneration, &Dispatch,
        &DrawLoop,     &Achievement,     &Tips,          &GuideTask,      &AdsCountReward,
        &AtlasTask,    &Prize,           &LuckDraw,      &PvpBox,         &PvpWinDraw,
        &PvpLevelDraw, &ComboCock};
    return kTables;
}

void StaticDataInterface::Init() {
    try {
        // Goes in the order of the list, Configs first. The first table that throws ends the loop,
        // so the tables after it stay uninitialised.
        for (TableBase* table : All()) table->Init();
    } catch (const TableError& error) {
        // The message is passed as an argument and not as the format, so braces in a faulty cell's
        // text are printed as they are.
        Log::Error("{}", error.what());
        // Passes on the same exception after logging it, so the caller learns that the data is
        // incomplete. Exceptions of other types go past this handler without a log line.
        throw;
    }
    // Reached only when each table has been initialised.
    Log::Debug("Common Static Data Init");
}

}  // namespace gf
