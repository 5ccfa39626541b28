/*
 * Pins down which species the breeding, chest, egg and opponent lookups yield, and which random
 * draws they make on the way. Each test fills the global tables with a few rows; where chance
 * decides, it queues the rolls through ScriptedDraws and then makes the call. Since rolls are
 * handed out in order, the expected results fix the order of the draws as well as their number.
 */
#include "engine/core/Random.h"
#include "tables/TablesTest.h"

namespace gf {
namespace {

using enum Heterogeneity;
using Draws = TablesTest;
using Gain = GainCockAccess;

// Dictates the next draws, and checks that exactly those are made.
class ScriptedDraws {
public:
    // Queues one extra roll behind the listed ones. A call that draws too often eats it and one
    // that draws too seldom leaves more than it, so the count of 1 in the destructor catches both.
    explicit ScriptedDraws(const std::vector<int>& draws) {
        Random::Game().Seed(0);
        for (int draw : draws) Random::Game().Script({static_cast<double>(draw)});
        Random::Game().Script({0});
    }
    ~ScriptedDraws() { EXPECT_EQ(Random::Game().ScriptedDrawsLeft(), 1u) << "the spare draw alone must be left"; }
};

// A first roll of 15 is lucky and 16 is not. After 15, a 20 picks God and gives species 2, the
// first of the two limited ones, while 21 gives species 1. After 16, the second roll is an index
// into the unlimited species 4 and 5. Quality 14 has no limited species and needs a third roll;
// quality 13 has nothing else, so an unlucky roll ends in 0.
TEST_F(Draws, BreedingTakesTheFirstLimitedSpeciesOnALuckyRoll) {
    Tables::Cocks.SetRows({Species(1, 12, Heterogeneous, Gain::MatingLimit), Species(2, 12, God, Gain::MatingLimit),
                           Species(3, 12, God, Gain::MatingLimit), Species(4, 12, Normal), Species(5, 12, God),
                           Species(6, 13, Heterogeneous, Gain::MatingLimit), Species(7, 14, Normal)});
    const struct {
        int quality;
        Ids draws;
        int species;
    } cases[] = {{12, {15, 20}, 2}, {12, {15, 21}, 1},  {12, {16, 1}, 5},
                 {13, {0, 0}, 6},   {14, {0, 0, 0}, 7}, {13, {16}, 0}};
    for (const auto& c : cases) {
        ScriptedDraws draws(c.draws);
        EXPECT_EQ(Tables::Cocks.GetMatingCockByQuality(c.quality), c.species);
    }
}

// Greater numbers are worse qualities. Asking for 11 moves on to 12, and fog from 12 moves on to
// 14, but fine weather from 12 stops short of the match at 15, which is found only when 15 itself
// is asked for.
TEST_F(Draws, NormalPoolWidensWithTheWeatherOnButNotIntoTheWorstQuality) {
    Tables::Cocks.SetRows({Species(1, 15, Normal, Gain::All, WeatherType::Fine),
                           Species(2, 12, Normal, Gain::CatchLimit),
                           Species(3, 14, Normal, Gain::All, WeatherType::Fog), Species(4, 12, Normal, Gain::Auction)});
    EXPECT_EQ(Tables::Cocks.GetNormalCocksByQuality(11), Ids{2});
    EXPECT_EQ(Tables::Cocks.GetNormalCocksByQuality(12, WeatherType::Fog), Ids{3});
    EXPECT_EQ(Tables::Cocks.GetNormalCocksByQuality(12, WeatherType::Fine), Ids{});
    EXPECT_EQ(Tables::Cocks.GetNormalCocksByQuality(15, WeatherType::Fine), Ids{1});
}

// No unlimited God exists at 12, so the kind drops to Normal and gives 1. From 13 the search moves
// to 14, where Heterogeneous species 4 comes before Normal species 3 although Normal was drawn.
// The limited lookup finds just an exact match, hence 0 for a Normal at 12.
TEST_F(Draws, ChestLowersTheKindBeforeTheQualityAndTheLimitedDrawNeither) {
    Tables::Cocks.SetRows({Species(1, 12, Normal), Species(2, 13, God, Gain::PvpLimit), Species(3, 14, Normal),
                           Species(4, 14, Heterogeneous), Species(5, 15, Normal, Gain::Auction)});
    const Ids god{0, 0, 100};
    const Ids normal{100, 0, 0};
    EXPECT_EQ(Tables::Cocks.GetPvpCockByQuality(12, god), 1);
    EXPECT_EQ(Tables::Cocks.GetPvpCockByQuality(13, normal), 4);
    EXPECT_EQ(Tables::Cocks.GetPvpCockByQuality(15, god), 0);
    EXPECT_EQ(Tables::Cocks.GetPvpCockLimit(13, god), 2);
    EXPECT_EQ(Tables::Cocks.GetPvpCockLimit(12, normal), 0);
}

class EggDraws : public TablesTest {
protected:
    EggDraws() {
        Tables::Configs.SetRows({{"WeatherProbability", "30"}});
        Tables::Catch.SetRows({{1, "7;404"}, {2, "8"}});
        Tables::Egg.SetRows({{.ID = 7, .CockQuality = "14;12", .Probabilitys = "1;1"}, {.ID = 8, .CockQuality = "11"}});
        Tables::Cocks.SetRows({Species(1, 12, Normal), Species(2, 12, Normal, Gain::CatchLimit, kFog),
                               Species(3, 12, Heterogeneous), Species(4, 12, Heterogeneous, Gain::CatchLimit, kFog),
                               Species(5, 12, God), Species(6, 14, Normal)});
    }

    static constexpr WeatherType kFog = WeatherType::Fog;
};

// The first roll picks the kind: 1 is God, 2 to 21 Heterogeneous, 22 and up Normal; for an ad egg
// the bounds are 4 and 44. A second roll up to 30, the configured probability, narrows the pool to
// fog species if there are some: 22 then 30 leaves 2, 22 then 31 keeps 1 and 2.
TEST_F(EggDraws, RollsKindThenWeather) {
    const struct {
        bool adEgg;
        Ids rolls;
        Ids pool;
    } cases[] = {{false, {1, 30}, {5}},  {false, {2, 30}, {4}},     {false, {21, 31}, {3, 4}},
                 {false, {22, 30}, {2}}, {false, {22, 31}, {1, 2}}, {true, {4, 100}, {5}},
                 {true, {5, 0}, {4}},    {true, {44, 0}, {4}},      {true, {45, 0}, {2}}};
    for (const auto& c : cases) {
        ScriptedDraws draws(c.rolls);
        EXPECT_EQ(Tables::Egg.GetCatchCocksByQuality(12, c.adEgg, kFog), c.pool) << c.rolls[0] << " " << c.rolls[1];
    }
}

// An unknown egg costs no roll. Egg 7 weighs its qualities 14 and 12 equally, so a roll of 1 means
// 14 and 2 means 12. Mode 1 stops there with the Normal pool, while mode 2 goes on to roll kind
// and weather.
TEST_F(EggDraws, CaughtEggDrawsItsQualityFirst) {
    const struct {
        int egg;
        int mode;
        Ids rolls;
        Ids pool;
    } cases[] = {{404, 2, {}, {}}, {7, 1, {2}, {1, 2}}, {7, 2, {2, 2, 0}, {4}}, {7, 2, {1, 0, 0}, {6}}};
    for (const auto& c : cases) {
        ScriptedDraws draws(c.rolls);
        EXPECT_EQ(Tables::Egg.GetCatchCocks(c.egg, c.mode, kFog), c.pool);
    }
}

// Egg 404 has no row and is passed over, so level 1 starts from quality 12. Level 2 starts from
// 11, where nothing lives, and spends a second kind roll on 12. Auctions leave out the CatchLimit
// species, and a Normal roll there brings in God species 5 too.
TEST_F(EggDraws, BestQualityRollsWeatherOnceThenAKindForEachQuality) {
    constexpr OpenModuleType kAuction = OpenModuleType::Auction;
    const struct {
        int level;
        OpenModuleType type;
        Ids rolls;
        Ids pool;
    } cases[] = {{1, {}, {30, 21}, {4}},     {1, {}, {31, 22}, {1, 2}},      {0, {}, {0, 0}, {}},
                 {1, kAuction, {0, 1}, {5}}, {2, kAuction, {0, 0, 21}, {3}}, {1, kAuction, {0, 22}, {1, 5}}};
    for (const auto& c : cases) {
        ScriptedDraws draws(c.rolls);
        EXPECT_EQ(Tables::Egg.GetMaxQualityCocks(c.level, c.type, kFog), c.pool);
    }

    Tables::Cocks.SetRows({Species(1, 15, Normal)});
    // One weather roll, then a kind roll each for 12, 13 and 14; quality 15 is not tried.
    ScriptedDraws weatherAndThreePasses({0, 50, 50, 50});
    EXPECT_EQ(Tables::Egg.GetMaxQualityCocks(1), Ids{});
}

TEST_F(Draws, OpponentsAreObtainableSpeciesOfTheDrawnKind) {
    Tables::PvpLevelDraw.SetRows({{.ID = 11, .SpecialWeights = "5;5;5"}});
    Tables::Cocks.SetRows(
        {Species(1, 9, Heterogeneous, Gain::None), Species(2, 9, Normal), Species(3, 9, Heterogeneous, Gain::Combo)});
    // With weights 5;5;5 a 6 falls to the second kind, and 0 indexes its only obtainable species,
    // 3. The 11 picks God, which has no species, so no index is drawn.
    ScriptedDraws draws({6, 0, 11});
    EXPECT_EQ(Tables::PvpLevelDraw.GetPvpMathCockID(0), 3);
    EXPECT_EQ(Tables::PvpLevelDraw.GetPvpMathCockID(0), 0);
}

TEST_F(Draws, ChestKindGoesByWeight) {
    // Shares follow table order, not ID: rolls up to 8 go to box 3, and 9 falls to box 1.
    Tables::PvpBox.SetRows({{.ID = 3, .Weight = 8}, {.ID = 1, .Weight = 2}});
    ScriptedDraws draws({8, 9});
    EXPECT_EQ(Tables::PvpBox.GetRandomPvpBox()->ID, 3);
    EXPECT_EQ(Tables::PvpBox.GetRandomPvpBox()->ID, 1);
}

}  // namespace
}  // namespace gf
