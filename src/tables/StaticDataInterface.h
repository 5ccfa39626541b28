#pragma once

#include <span>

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

// The game's design data: one table for each file in assets/CSV. Loaded once at start-up and read-only afterwards.
class StaticDataInterface {
public:
    // Runs before the resources are preloaded; no table needs anything that early.
    static void PreInit() {}
    // Loads every table. Logs and throws TableError at the first faulty one, and leaves the later ones untouched.
    static void Init();
    // The tables live as long as the process, so that pointers to their rows never dangle.
    static void Deinit() {}

    // Every table, in the order of loading.
    static std::span<TableBase* const> All();

    static StaticConfig Configs;
    static StaticAccount Account;
    static StaticCatch Catch;
    static StaticCock Cocks;
    static StaticCockLevel CockLevel;
    static StaticGamelevel GameLevel;
    static StaticTrain Train;
    static StaticMating Mating;
    static StaticProps Props;
    static StaticTalent Talent;
    static StaticDailyTask DailyTask;
    static StaticDailyTaskReward DailyTaskReward;
    static StaticEgg Egg;
    static StaticChapter Chapter;
    static StaticCockSlot CockSlot;
    static StaticSignIn SignIn;
    static StaticSkill Skill;
    static StaticBuildingTip BuildingTip;
    static StaticGuide Guide;
    static StaticAuctionShop AuctionShop;
    static StaticAuctionCard AuctionCard;
    static StaticAuctionCardTip AuctionCardTip;
    static StaticEggEvent EggEvent;
    static StaticCockBeautyContest BeautyContest;
    static StaticGoldHelper GoldHelper;
    static StaticShop Shop;
    static StaticProductionTable ProductionTable;
    static StaticMatingSpecial MatingSpecial;
    static StaticCockGeneration CockGeneration;
    static StaticDispatch Dispatch;
    static StaticDrawLoop DrawLoop;
    static StaticAchievement Achievement;
    static StaticTips Tips;
    static StaticGuideTask GuideTask;
    static StaticAdsCountReward AdsCountReward;
    static StaticAtlasTask AtlasTask;
    static StaticPrize Prize;
    static StaticLuckDraw LuckDraw;
    static StaticPvpWinBox PvpBox;
    static StaticPvpWinDraw PvpWinDraw;
    static StaticPvpLevelDraw PvpLevelDraw;
    static StaticComboCock ComboCock;
};

}  // namespace gf
