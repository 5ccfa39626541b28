#include "tables/StaticDataInterface.h"

#include "engine/core/Log.h"
#include "tables/frame/TableError.h"

namespace gf {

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

std::span<TableBase* const> StaticDataInterface::All() {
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
        for (TableBase* table : All()) table->Init();
    } catch (const TableError& error) {
        Log::Error("{}", error.what());
        throw;
    }
    Log::Debug("Common Static Data Init");
}

}  // namespace gf
