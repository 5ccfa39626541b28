/*
 * Fills the game's global tables with a handful of rows that keep the expected numbers in the
 * tests easy to work out by hand. FillTables is the entry point: it empties all tables and then
 * runs the fillers, one for each area of the game. Rows refer to each other by id across fillers,
 * for example building costs to props and rewards to species, so an id must be changed everywhere
 * at once. Many tests assert values derived from these rows, and a changed number here shows up as
 * a failure there.
 */
#include "model/ModelTest.h"

namespace gf::fixture {
namespace {

void FillSettings() {
    // Values are strings, with lists separated by semicolons. GuideCock and GuideCockPower are
    // parallel, eight entries each, so they have to grow or shrink together.
    Tables::Configs.SetRows({{"StartGold", "500"},
                             {"StartPhysicalPower", "5"},
                             {"RecoverPhysicalPowerInterval", "300"},
                             {"PhysicalConvertExp", "20"},
                             {"CatchEnergyMax", "3"},
                             {"CatchEnergyRecoverDownTime", "100"},
                             {"GuideCock", "1501;1502;1401;1301;901;0;0;1301"},
                             {"GuideCockPower", "150;151;152;153;154;0;0;157"},
                             {"AuctionStatue", "1401"},
                             {"MatingAddSpeedValue", "5"},
                             {"TrainAdsAddExpTime", "60"},
                             {"CockPropertyQuality", "100;200;300"},
                             {"ChapterRank", "1;5;10"},
                             {"ChapterRankScore", "0;500;1200"},
                             {"PvpChallengeTicket", "5"},
                             {"PvpChallengeTicketDownTime", "200"},
                             {"OpenPvpRewardBoxByDiamond", "60"},
                             {"LotteryCostNumber", "2;5"},
                             {"AdsStayTime", "10"},
                             {"AdsDownTime", "600"},
                             {"AdsAddGold", "2"},
                             {"AdsAddDiamond", "7"},
                             {"AdsProps", "7201"},
                             {"AdsPropsCount", "3"},
                             {"AdsLevelPropCount", "1"}});
}

// Every species gets the same base stats, so differences in a test come from growth, level,
// talents and bonuses. Integer division makes the quality the leading digits of the id: 1501 gives
// 15. Tables that ask for a quality, such as "14", therefore pick species by id range.
Static_Cock_t Species(int id, std::string name, Heterogeneity kind, GainCockAccess gain, std::string talent = {}) {
    return {.ID = id,
            .Name = std::move(name),
            .Heterogeneous = Code(kind),
            .Quality = id / 100,
            .GainType = Code(gain),
            .Attack = 100,
            .Defense = 50,
            .Hp = 800,
            .Momentum = 50,
            .TalentID = std::move(talent),
            .Price = 100,
            .AtlasBuff = 2.5f};
}

void FillRoosters() {
    // kPlain and kPlainVariant deliberately share a name: the line-up rule compares names and not
    // ids.
    Tables::Cocks.SetRows({Species(kPlain, "plain", Heterogeneity::Normal, GainCockAccess::All),
                           Species(kPlainVariant, "plain", Heterogeneity::Heterogeneous, GainCockAccess::Mating, "A"),
                           Species(kFighter, "fighter", Heterogeneity::Normal, GainCockAccess::All),
                           Species(kChef, "chef", Heterogeneity::Normal, GainCockAccess::All),
                           Species(kPhoenix, "phoenix", Heterogeneity::God, GainCockAccess::Activity, "A"),
                           Species(kMecha, "mecha", Heterogeneity::Heterogeneous, GainCockAccess::Combo)});
    std::vector<Static_Talent_t> talents;
    for (const char* id : {"A", "B", "C", "D", "E", "F", "G", "H"})
        talents.push_back({.ID = id, .Name = id, .GainType = 1, .PvpMaxLevel = 3});
    Tables::Talent.SetRows(talents);
    Tables::CockLevel.SetRows({{1, 250}, {2, 300}, {3, 400}, {4, 500}, {5, 600}});
    // The fourth column is the level asked of a breeding rooster: 1 for generation 0, 3 for
    // generation 1.
    Tables::CockGeneration.SetRows({{0, 140, 40, 1, 402, 60}, {1, 180, 100, 3, 500, 180}, {2, 220, 40, 4, 600, 300}});
    // One row per slot, with the diamond prices of a rooster, training and mating slot. 0 means
    // open from the start and -1 means that there is no such slot to buy, so a player begins with
    // two rooster slots, one training slot and one mating slot.
    Tables::CockSlot.SetRows({{0, 0, 0, 0}, {1, 0, 10, -1}, {2, 30, -1, -1}});
    Tables::MatingSpecial.SetRows(
        {{.ID = 1, .Cock = kPlain, .Generation = 4, .MatingResult = kChef, .Probability = 50}});
    Tables::ComboCock.SetRows({{kMecha, "10001", "4", kFighter}});
    Tables::BeautyContest.SetRows({{.ID = 7}});
    Tables::AtlasTask.SetRows({{.ID = 1, .TaskType = Code(TaskType::CatchCockOnce), .Parameter = 1},
                               {.ID = 1, .TaskType = Code(TaskType::AuctionOnce), .Parameter = 2}});
}

void FillBuildings() {
    // These level tables have two rows, so one upgrade reaches the top. The first upgrade here
    // costs 200 gold, 2 of 6101 and 1 of 6102; ids and counts are parallel lists. The other
    // buildings carry costs in their last row too, which must not make it upgradable.
    Tables::Catch.SetRows({{1, "15", 0, 1, 200, "6101;6102", "2;1", 5}, {2, "", 1, 2, 900, "", "", 5}});
    Tables::Egg.SetRows({{.ID = kEgg, .CockQuality = "14", .Probabilitys = "100"}});
    Tables::Mating.SetRows({{1, 1, 100, "6101", "1"}, {2, 2, 100, "6101", "1"}});
    Tables::Train.SetRows({{1, 1, 12, 3, 100, "6101", "1"}, {2, 1, 12, 5, 100, "6101", "1"}});
    Tables::ProductionTable.SetRows({{1, "9001", 100, "6101", "1"}, {2, "9002", 100, "6101", "1"}});
    // The demand of 900 is just met by the team from GainTeam, so lowering any species' base stats
    // would break the expedition tests.
    Tables::Dispatch.SetRows({{.ID = kRealm,
                               .Parameter = 900,
                               .RewardGold = 300,
                               .RewardFeed = 100,
                               .FightPowerDemand = 900,
                               .AdCount = 1}});
    // "0;1;0" asks for a variant of quality 14, and no such species exists, which exercises the
    // fallback to the normal one.
    Tables::AuctionShop.SetRows({{kHouse, "house", "14", "1", "13", "1", "0;1;0", 0, 1800}});
}

void FillItems() {
    // The name is the id as text, which is why refusals read like "6102数量不足". The parameter
    // depends on the type: experience for feed, seconds of work for a slingshot.
    const auto item = [](int id, PropsType type, int parameter = 0) {
        return Static_Props_t{
            .ID = id, .Name = std::to_string(id), .Type = Code(type), .Parameter = parameter, .Price = 30};
    };
    using enum PropsType;
    Tables::Props.SetRows({item(2101, CockExp, 1), item(kFeed, CockExp, 100), item(kAttackFood, CockProperty, 10),
                           item(kMomentumFood, CockProperty, 10), item(kAnyFood, CockProperty, 10),
                           item(kLevelCake, CockUpLevel, 1), item(kWood, Building), item(kBrick, Building),
                           item(7201, RandomBuilding), item(kSling, Sling, 60), item(kFineSling, Sling, 60),
                           item(kGear, ComboCock)});
    // The draws for random building material follow this order, so three draws give two wood and
    // one brick.
    Tables::DrawLoop.SetRows({{1, kWood}, {2, kBrick}, {3, kWood}, {1001, kWood}});
    // A purchase of the first row brings 10 of 2101 and may be made 4 times; at 2.5 gold each an
    // odd number forces rounding. The second is paid in diamonds, which a new player lacks.
    Tables::Shop.SetRows({{1, 1, 2101, 10, 4, Constant::Gold_ID, 25}, {2, 1, kWood, 1, 1, Constant::Diamond_ID, 10}});
    Tables::GoldHelper.SetRows({{1, 100}, {2, 200}});
}

void FillProgress() {
    // The second column is the experience needed to leave that level. Nothing follows level 3, so
    // its 3000 is never spent.
    Tables::Account.SetRows({{1, 1000}, {2, 2000}, {3, 3000}});
    // Chapter 1 has three levels, and only 1-2 has a cost and rewards. 2-1 describes an enemy
    // whose talents fill places 2 and 4 only, so the gaps have to be skipped when the enemy is
    // built.
    Tables::GameLevel.SetRows({
        {.GroupID = 1, .LevelID = 1, .OpenModule = Code(OpenModuleType::DailyTask)},
        {.GroupID = 1,
         .LevelID = 2,
         .OpenModule = Code(OpenModuleType::Combo),
         .CostPhysical = 2,
         .RewardGold = 50,
         .RewardProps = "2102;6101;9001",
         .RewardPropsCount = "2;1;1",
         .DropProbability = 0.5f},
        {.GroupID = 1, .LevelID = 3},
        {.GroupID = 2,
         .LevelID = 1,
         .Cocks = kChef,
         .Grow = 120,
         .CocksLevel = 3,
         .Talent2 = "B",
         .Talent2Level = 2,
         .Talent4 = "D",
         .Talent4Level = 1},
    });
    Tables::SignIn.SetRows({{1, 100, 0, 0, 0}, {2, 0, kWood, 2, kChef}});
    Tables::DailyTask.SetRows(
        {{.ID = 1, .TaskType = Code(TaskType::KnockDownOnce), .FinishCondition = 2, .RewardPoint = 40}});
    Tables::DailyTaskReward.SetRows({{1, "20;40;60", 500, 15, "6101", "3"}});
    Tables::AdsCountReward.SetRows({{2, kChef}});
}

void FillPvp() {
    // Fixes the four columns that are the same in all ranks, leaving id, score, additional and the
    // two parallel reward lists to vary.
    const auto rank = [](int id, int score, int additional, std::string types, std::string counts) {
        return Static_PvpLevelDraw_t{
            id, score, additional, 0, "1;0;0", "1", "1;1;1", std::move(types), std::move(counts)};
    };
    Tables::PvpLevelDraw.SetRows(
        {rank(11, 0, 20, "101;999", "3;1301"), rank(12, 40, 0, "102", "1"), rank(21, 60, 0, "102", "2")});
    Tables::PvpBox.SetRows({{.ID = 1, .CoolTime = 100, .RewardCount = 2, .Weight = 1}});
    Tables::PvpWinDraw.SetRows({{1, "101;999", "1;1", "3;1", "14", "1", "1;0;0", 10}});
}

}  // namespace

// The tables outlive a single test, and tests replace rows of their own. Emptying all of them
// first also clears those not filled below, such as Achievement, whose bonus would otherwise leak
// into the stats of the next test.
void FillTables() {
    for (TableBase* table : Tables::All()) table->DeInit();
    FillSettings();
    FillRoosters();
    FillBuildings();
    FillItems();
    FillProgress();
    FillPvp();
}

}  // namespace gf::fixture
