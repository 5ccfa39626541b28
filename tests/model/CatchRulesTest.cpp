/*
 * Checks the rules behind a catch without any scene: what event eggs pay, what a shot costs, and
 * how rolls decide. Table rows are replaced and rolls scripted, so each result is exact.
 */
#include "model/ModelTest.h"
#include "model/rules/CatchRules.h"

namespace gf {
namespace {

using namespace fixture;

class CatchRulesTest : public ModelTest {
protected:
    CatchRulesTest() {
        Tables::EggEvent.SetRows({{.ID = 101, .Multiple = "1.337"}, {.ID = 102, .DiamondCount = "7"}});
        // Works on a copy of the rows and puts the whole table back, with only kFineSling's
        // quality changed.
        auto slings = Tables::Props.mDatas;
        for (auto& row : slings) {
            if (row.ID == kFineSling) row.Quality = 1;
        }
        Tables::Props.SetRows(std::move(slings));
    }
};

TEST_F(CatchRulesTest, EventEggsPayByTheChapterAndTheEventTable) {
    User().mGameGroupID = 2;
    const int64_t gold = User().mGold, diamonds = User().mDiamond;
    // Fits a chapter rate of 200: 200 * 1.337 = 267.4, paid without the fraction.
    EXPECT_EQ(ApiHelper::PayGoldEgg(), 267);
    EXPECT_EQ(ApiHelper::PayDiamondEgg(), 7);
    EXPECT_EQ(User().mGold - gold, 267);
    EXPECT_EQ(User().mDiamond - diamonds, 7);

    // Without a row both eggs pay 0 and the purse stays as it was.
    Tables::EggEvent.SetRows({});
    EXPECT_EQ(ApiHelper::PayGoldEgg(), 0);
    EXPECT_EQ(ApiHelper::PayDiamondEgg(), 0);
    EXPECT_EQ(User().mGold - gold, 267);
}

TEST_F(CatchRulesTest, AMissCostsTheSlingshotAsACatchDoes) {
    User().mProps[kSling] = 2;
    ApiHelper::MissEgg(kSling);
    EXPECT_EQ(User().GetPropsCount(kSling), 1);
    ApiHelper::CatchEgg(kEgg, kSling, false, Catching::kWildMode);
    EXPECT_EQ(User().GetPropsCount(kSling), 0);
}

TEST_F(CatchRulesTest, ACatchRollsAgainstTheSlingshotsQuality) {
    // Egg 15 with quality 0 is caught half the time, with quality 1 always.
    const struct {
        int sling;
        double roll;
        bool caught;
    } cases[] = {{kSling, 0.5, true}, {kSling, 0.51, false}, {kFineSling, 1, true}, {0, 0.51, false}};
    // A roll equal to the chance still catches. Slingshot 0, which is none, fails at 0.51 just as
    // quality 0 does.
    for (const auto& c : cases) {
        Script({c.roll});
        EXPECT_EQ(EggOdds::RollCatch(kEgg, c.sling), c.caught) << c.sling << " " << c.roll;
    }
}

// Over the whole rolls 0 to 99 the shares are 26, 25, 25 and 24, and the cases test both ends of
// each.
TEST_F(CatchRulesTest, EventEggsComeInFourNearlyEqualShares) {
    const std::pair<double, int> cases[] = {{0, Constant::Gold_Egg_ID},         {25, Constant::Gold_Egg_ID},
                                            {26, Constant::Diamond_Egg_ID},     {50, Constant::Diamond_Egg_ID},
                                            {51, Constant::Event_Smash_Egg_ID}, {75, Constant::Event_Smash_Egg_ID},
                                            {76, Constant::Event_Mora_Egg_ID},  {99, Constant::Event_Mora_Egg_ID}};
    for (const auto& [roll, egg] : cases) {
        Script({roll});
        EXPECT_EQ(EggOdds::DrawEvent(), egg) << roll;
    }
}

}  // namespace
}  // namespace gf
