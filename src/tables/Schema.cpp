// The file, the key and the columns of every table. Kept out of the headers, which most of the game includes.

#include "engine/data/Fields.h"
#include "tables/GameEnums.h"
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

StaticConfig::StaticConfig() : KeyedTable("Config.csv", "Key", &Row::Key) {}
void Static_Config_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, Key, Value, Description);
}

// A keyed table hands its base the file, the key column as text and the member that holds the key.
// The last two name the same column, so a new key means changing both. The tables are global
// objects, so this runs while the program starts, outside the try block of
// StaticDataInterface::Init.
StaticAccount::StaticAccount() : KeyedTable("Account.csv", "Level", &Row::Level) {}
// The columns belong to the row struct, not to the table class. To read one more column, add the
// member to the struct and its name to this list.
void Static_Account_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, Level, Exp, AdsBoxGold, AdsBoxDiamond, Remark);
}

// Level is the key here and in the Train and Mating tables, but each has its own rows, so the same
// number means something else in each of them.
StaticCatch::StaticCatch() : KeyedTable("Catch.csv", "Level", &Row::Level) {}
void Static_Catch_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, Level, UnlockEggID, Generation, MaxLevel, CostGold, PropsID, PropsCount, ComboCockPropProbability,
              Remark, Version);
}

StaticCock::StaticCock() : KeyedTable("Cock.csv", "ID", &Row::ID) {}
void Static_Cock_t::ListColumns(Fields& fields) {
    // Attack, Defense, Hp and Momentum are the four properties of CockPropertyType, in the same
    // order. CockQuality counts from 9 for the best to 15 for the most ordinary, so a comparison
    // of qualities has to treat the smaller number as the better one.
    GF_FIELDS(fields, ID, Name, Heterogeneous, Quality, GainType, WeatherLimit, SpecialCock, Attack, Defense, Hp,
              Momentum, CritProbability, CritDamage, Speed, CoolTime, Attack1, Attack2, AISkillEnhance, Skill,
              SkillSpeed, TalentID, TalentRequireLevel, Price, StatueImage, Model, PlumeColor, Conceal, Glamour,
              AtlasBuff, Remark, Version);
}

StaticCockLevel::StaticCockLevel() : KeyedTable("CockLevel.csv", "Level", &Row::Level) {}
void Static_CockLevel_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, Level, Exp);
}

// Passes no key, because one column does not name a level: GroupID and LevelID do so together.
// StageKey makes one number of such a pair, as 3 and 12 become 3012.
StaticGamelevel::StaticGamelevel() : Table("Gamelevel.csv") {}
void Static_Gamelevel_t::ListColumns(Fields& fields) {
    // The talents are six pairs of columns, each a talent followed by its level. They are separate
    // members and not a list, so a seventh pair needs two new members and two new names here.
    GF_FIELDS(fields, GroupID, LevelID, Name, PointIndex, OpenModule, UnLockDes, CostPhysical, Cocks, Grow, CocksLevel,
              AIDifficulty, Talent1, Talent1Level, Talent2, Talent2Level, Talent3, Talent3Level, Talent4, Talent4Level,
              Talent5, Talent5Level, Talent6, Talent6Level, RewardGold, RewardProps, RewardPropsCount, DropProbability,
              FirstDrop, FirstDropCount, DispatchFeedDouble, Remark, Version);
}

StaticTrain::StaticTrain() : KeyedTable("Train.csv", "Level", &Row::Level) {}
void Static_Train_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, Level, Star, AddExp, CockMaxLevel, CostGold, CostPropsIDs, CostPropsCount, Remark, Version);
}

StaticMating::StaticMating() : KeyedTable("Mating.csv", "Level", &Row::Level) {}
void Static_Mating_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, Level, MaxGeneration, CostGold, CostProps, CostPropsCount, Remark, Version);
}

// The ID is what DisplayNames::ByIdGetSlingShot looks up to get an item's Name.
StaticProps::StaticProps() : KeyedTable("Props.csv", "ID", &Row::ID) {}
void Static_Props_t::ListColumns(Fields& fields) {
    // Descriotion is spelled this way in the struct too, and in Static_Dispatch_t; a change of
    // spelling has to reach each place that uses the member.
    GF_FIELDS(fields, ID, Name, Type, Quality, Parameter, Price, Icon, Descriotion, Remark, Version);
}

StaticTalent::StaticTalent() : KeyedTable("Talent.csv", "ID", &Row::ID) {}
void Static_Talent_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Name, TalentType, GainType, RequireLevel, Conceal, StarLevel, IsCard, PvpMaxLevel,
              Description, Remark);
}

StaticDailyTask::StaticDailyTask() : KeyedTable("DailyTask.csv", "ID", &Row::ID) {}
void Static_DailyTask_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, TaskType, FinishCondition, Des, RewardPoint);
}

// The one table here that passes a rule for repeated keys. With KeepFirst, of two rows with the
// same AccountLevel the upper one counts, so the order of rows in the file matters.
StaticDailyTaskReward::StaticDailyTaskReward()
    : KeyedTable("DailyTaskReward.csv", "AccountLevel", &Row::AccountLevel, DuplicateKeys::KeepFirst) {}
void Static_DailyTaskReward_t::ListColumns(Fields& fields) {
    // PointNumber is an ordinary column: a lookup by key goes by account level, not by the points
    // reached.
    GF_FIELDS(fields, AccountLevel, PointNumber, Gold, Diamond, PropsIds, PropsNumber, PhysicalePower);
}

StaticEgg::StaticEgg() : KeyedTable("Egg.csv", "ID", &Row::ID) {}
void Static_Egg_t::ListColumns(Fields& fields) {
    // CockQuality is a column here and also the name of an enum; inside this function the member
    // is meant.
    GF_FIELDS(fields, ID, Model, CockQuality, Weight, ForbiddenAreaWeight, Probabilitys, Remark, Version);
}

// GroupID is also a column of Gamelevel.csv, where many rows can share it. Here it is the key,
// with one row for a chapter.
StaticChapter::StaticChapter() : KeyedTable("Chapter.csv", "GroupID", &Row::GroupID) {}
void Static_Chapter_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, GroupID, CityID, GroupIcon, ChapterName, PointIndex);
}

// The key is written in lower case, both as text and as member, unlike the ID of most other
// tables.
StaticCockSlot::StaticCockSlot() : KeyedTable("CockSlot.csv", "index", &Row::index) {}
void Static_CockSlot_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, index, CockDimond, TrainDimond, MatingDimond, Description);
}

// Keyed by the day, so a day's gold, items and rooster all stand in one row.
StaticSignIn::StaticSignIn() : KeyedTable("SignIn.csv", "DayIndex", &Row::DayIndex) {}
void Static_SignIn_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, DayIndex, Gold, PropsID, PropsCount, CockID);
}

StaticSkill::StaticSkill() : KeyedTable("Skill.csv", "ID", &Row::ID) {}
void Static_Skill_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Name, Icon, Description, GoodRangeMin, GoodRangeMax, Remark);
}

// Has no key, so nothing here requires a BuildigType to be unique, and a building may have several
// tips.
StaticBuildingTip::StaticBuildingTip() : Table("BuildingTip.csv") {}
void Static_BuildingTip_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, BuildigType, Tip);
}

// GuideID is the key. The row also has a column ID, which is not, so a number from one must not be
// used to look up the other.
StaticGuide::StaticGuide() : KeyedTable("Guide.csv", "GuideID", &Row::GuideID) {}
void Static_Guide_t::ListColumns(Fields& fields) {
    // ReleaseOperation has its own numbering; do not read it as GuideReleaseOperationType.
    GF_FIELDS(fields, GuideID, ID, Index, IsBegin, ReleaseOperation, Remark, Tip, RequireLevel, RequireStage,
              RequireGuideGroupID, SkipGuideGroupID, SkipStageID);
}

StaticAuctionShop::StaticAuctionShop() : KeyedTable("AuctionShop.csv", "ID", &Row::ID) {}
void Static_AuctionShop_t::ListColumns(Fields& fields) {
    // The qualities and their weights are separate columns, CockQuality with CockWeights and
    // StatueQuality with StatueWeights, so an edit to one of a pair has to be matched in the
    // other.
    GF_FIELDS(fields, ID, Name, CockQuality, CockWeights, StatueQuality, StatueWeights, SpecialWeights, UnlockedLevel,
              CoolTIme, SkipTimes);
}

StaticAuctionCard::StaticAuctionCard() : KeyedTable("AuctionCard.csv", "ID", &Row::ID) {}
void Static_AuctionCard_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Name, Description, Tip, Desire, Type);
}

// Shares the columns Tip, Desire and Type with AuctionCard.csv, but it is a table of its own with
// its own ID.
StaticAuctionCardTip::StaticAuctionCardTip() : KeyedTable("AuctionCardTip.csv", "ID", &Row::ID) {}
void Static_AuctionCardTip_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Tip, Type, Desire, Mask);
}

StaticEggEvent::StaticEggEvent() : KeyedTable("EggEvent.csv", "ID", &Row::ID) {}
void Static_EggEvent_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Name, Multiple, DiamondCount, OtherReward, RewardLevel);
}

// The names differ: the class says CockBeautyContest, while the row struct, the file and the
// global object say BeautyContest.
StaticCockBeautyContest::StaticCockBeautyContest() : KeyedTable("BeautyContest.csv", "ID", &Row::ID) {}
void Static_BeautyContest_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Tip, Glamour);
}

// Keyed by GameGroup, so there is one amount of gold for a group and not for a single level.
StaticGoldHelper::StaticGoldHelper() : KeyedTable("GoldHelper.csv", "GameGroup", &Row::GameGroup) {}
void Static_GoldHelper_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, GameGroup, Gold);
}

// Has no key, so a shop layer can hold any number of rows.
StaticShop::StaticShop() : Table("Shop.csv") {}
void Static_Shop_t::ListColumns(Fields& fields) {
    // A layer is opened by the OpenModuleType of 200 + Layer: layer 3 waits for 203, which is
    // Shop3.
    GF_FIELDS(fields, ID, Layer, propId, GroupNum, PurchaseCap, Currency, Price);
}

// The key is UnlockSlingID and not Level, although Level is the first column listed. A row is
// found by the slingshot it unlocks.
StaticProductionTable::StaticProductionTable()
    : KeyedTable("ProductionTable.csv", "UnlockSlingID", &Row::UnlockSlingID) {}
void Static_ProductionTable_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, Level, UnlockSlingID, CostGold, CostProps, CostPropsCount);
}

// Keyed by its own ID, not by Cock, so several rows can name the same rooster, for instance with
// different generations.
StaticMatingSpecial::StaticMatingSpecial() : KeyedTable("MatingSpecial.csv", "ID", &Row::ID) {}
void Static_MatingSpecial_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Cock, Generation, MatingResult, Probability);
}

// One row for a generation, found by the generation number itself.
StaticCockGeneration::StaticCockGeneration() : KeyedTable("CockGeneration.csv", "Generation", &Row::Generation) {}
void Static_CockGeneration_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, Generation, MaxQualifications, PromoteQualifications, AssistantLevel, AssistantQualifications,
              MatingTime);
}

// The ID doubles as the code that opens the expedition: 101 is OpenModuleType::Dispatch1.
StaticDispatch::StaticDispatch() : KeyedTable("Dispatch.csv", "ID", &Row::ID) {}
void Static_Dispatch_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Name, Parameter, RewardGold, RewardFeed, RewardDrawing, RandomReward, RandomRewardNum,
              FightPowerDemand, AdCount, Descriotion, Remark, Version);
}

// The key is "Id" here, not "ID" as in most tables; the member is spelled the same way.
StaticDrawLoop::StaticDrawLoop() : KeyedTable("DrawLoop.csv", "Id", &Row::Id) {}
void Static_DrawLoop_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, Id, propId);
}

StaticAchievement::StaticAchievement() : KeyedTable("Achievement.csv", "ID", &Row::ID) {}
void Static_Achievement_t::ListColumns(Fields& fields) {
    // Tittle and the lower-case commodity are the members' real names, so they have to be typed
    // like this.
    GF_FIELDS(fields, ID, Tittle, Type, Remark, CompleteCondition, CompleteNumber, Power, Architecture, commodity,
              Slingshot, Image, RemarkTip);
}

// Has an ID column but does not pass it as a key, so this table offers no promise that an ID
// occurs once.
StaticTips::StaticTips() : Table("Tips.csv") {}
void Static_Tips_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Tittle, Des);
}

StaticGuideTask::StaticGuideTask() : KeyedTable("GuideTask.csv", "ID", &Row::ID) {}
void Static_GuideTask_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Type, FinishCondition, CompleteNumber, RewardProps, RewardPropsCount, Des);
}

// The count of ads is itself the key, which ties one count to one RewardCockId.
StaticAdsCountReward::StaticAdsCountReward() : KeyedTable("AdsCountReward.csv", "Count", &Row::Count) {}
void Static_AdsCountReward_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, Count, RewardCockId);
}

// Another table with an ID that is not handed over as the key.
StaticAtlasTask::StaticAtlasTask() : Table("AtlasTask.csv") {}
void Static_AtlasTask_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, TaskType, Description, Parameter, Position, Remark);
}

StaticPrize::StaticPrize() : KeyedTable("Prize.csv", "ID", &Row::ID) {}
void Static_Prize_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, PropType, PropParameter, Des);
}

// Written GroupId, unlike the GroupID of the chapter and level tables, and not the same number.
StaticLuckDraw::StaticLuckDraw() : KeyedTable("LuckDraw.csv", "GroupId", &Row::GroupId) {}
void Static_LuckDraw_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, GroupId, PropType, PropParameter, Describe);
}

// The global object of this table is called PvpBox, without the Win of the class and the file.
StaticPvpWinBox::StaticPvpWinBox() : KeyedTable("PvpWinBox.csv", "ID", &Row::ID) {}
void Static_PvpWinBox_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, CoolTime, RewardCount, Weight, Des);
}

StaticPvpWinDraw::StaticPvpWinDraw() : KeyedTable("PvpWinDraw.csv", "ID", &Row::ID) {}
void Static_PvpWinDraw_t::ListColumns(Fields& fields) {
    // Rewards and qualities each come with a column of weights: RewardType with RewardTypeWeights,
    // CockQuality with CockQualityWeights.
    GF_FIELDS(fields, ID, RewardType, RewardTypeWeights, RewardCount, CockQuality, CockQualityWeights, SpecialWeights,
              LimitCockWeights, Des);
}

StaticPvpLevelDraw::StaticPvpLevelDraw() : KeyedTable("PvpLevelDraw.csv", "ID", &Row::ID) {}
void Static_PvpLevelDraw_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, ID, Score, AdditionalScore, MinPower, SpecialWeights, TalentNumSection, TalentStarWeight,
              RewardType, RewardCount, Des);
}

// Keyed by the combo rooster itself, so CockId can occur once, while several rows may share a
// BasicsCock or a PropId.
StaticComboCock::StaticComboCock() : KeyedTable("ComboCock.csv", "CockId", &Row::CockId) {}
void Static_ComboCock_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, CockId, PropId, PropCount, BasicsCock);
}

}  // namespace gf
