/*
 * Follows roosters from hatching through feeding, training, breeding, mecha building and talents
 * on the fixture's small tables. Where a rule rolls dice, the test scripts the draws in the order
 * in which the rule takes them and then expects exact values, so changing that order breaks the
 * numbers. New roosters go to the end of mCocks, where Newest finds them. Refused actions are
 * checked by tip and code, and often by the stock that they must leave alone.
 */
#include "model/ModelTest.h"
#include "model/formulas/Stats.h"
#include "model/records/CockInfo.h"
#include "model/rules/CatchRules.h"
#include "model/rules/CockRules.h"
#include "model/rules/EventRules.h"
#include "model/rules/FeedingRules.h"
#include "model/rules/MatingRules.h"
#include "model/rules/MechaRules.h"
#include "model/rules/TrainRules.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"

namespace gf {
namespace {

using namespace fixture;
using Talents = std::vector<CockTalentInfo>;

class RoostersTest : public ModelTest {
protected:
    // Attack, Defense, Hp, Momentum.
    static std::vector<float> Growth(const CockInfo& cock) {
        std::vector<float> growth;
        growth.reserve(std::size(kCockProperties));
        for (const CockPropertyType property : kCockProperties) growth.push_back(cock.GetGrowth(property));
        return growth;
    }

    // Needs at least one rooster. The reference follows that rooster, not the end of the list, so
    // it keeps its meaning when others are gained later, but not once the rooster itself is gone.
    static const MyCockInfo& Newest() { return *User().mCocks.back().second; }

    // Puts the job straight into the player's list, past the checks of StartMating. The parents'
    // UIDs are read first, since completing the job may remove them. No draw may be left over,
    // which shows that the rule took as many as the test expected.
    static const MyCockInfo& Breed(const MyCockInfo& father, const MyCockInfo& mother,
                                   std::initializer_list<double> draws) {
        const int64_t job = User().AddMatingCock(father.UID, mother.UID, 0, false);
        Script(draws);
        ApiHelper::CompleteMating(job);
        EXPECT_EQ(Random::Game().ScriptedDrawsLeft(), 0u);
        return Newest();
    }
};

TEST_F(RoostersTest, BirthRollsGrowthFromTheEggHillsGeneration) {
    // Three draws leave Hp as the one full property; the next three roll the others.
    Script({0, 0, 1, 0.5, 0.75, 1});
    const auto cock = ApiHelper::BornCock(kPhoenix, 1, 2, ApiHelper::kRollGrowth);
    // The 180 in front is the species' share. The rolls span 100 to 240: 100 + 0.5 x 140 = 170 for
    // Attack, 205 for Defense and 240 for Momentum, while Hp gets its 180 without a roll.
    EXPECT_THAT(Growth(*cock), ElementsAre(180 + 170, 180 + 205, 180 + 180, 180 + 240));
    EXPECT_EQ(cock->level, 2);
    EXPECT_THAT(cock->talents, ElementsAre(CockTalentInfo{"A", 3}));

    // Species 0 has no row, so the answer is a refusal without a tip.
    ApiHelper::ReceiveCatchCock(0, 0, GainCockPath::Catch, CockKindType::None, -1, Answer());
    EXPECT_THAT(Shown(), ElementsAre("= 10"));
}

TEST_F(RoostersTest, OverrideAppliesToTheNextRoosterOnly) {
    // The first Gain uses up both overrides, species and growth, so the second one gives the usual
    // kPlain again.
    Running().NextGainCockID = kChef;
    Running().NextGainCockGrowProperty = 77;
    EXPECT_EQ(Gain()->ID, kChef);
    EXPECT_THAT(Growth(Newest()), testing::Each(77));
    EXPECT_EQ(Gain()->ID, kPlain);
}

TEST_F(RoostersTest, TutorialEggsHoldFixedRoosters) {
    const std::tuple<int, int, int> eggs[] = {{Constant::Guide_First_Egg_ID, kPlainVariant, 151},
                                              {Constant::Guide_Third_Egg_ID, kFighter, 152},
                                              {Constant::Guide_Four_Egg_ID, kChef, 153},
                                              {Constant::Guide_Five_Egg_ID, kPhoenix, 154}};
    for (const auto& [egg, species, growth] : eggs) {
        ApiHelper::CatchEgg(egg, kSling, false, 2);
        EXPECT_EQ(Newest().ID, species);
        EXPECT_THAT(Growth(Newest()), testing::Each(growth));
        // Comparing two conditions checks both ways: the fifth egg's rooster is wild, and the
        // other three are not.
        EXPECT_EQ(Newest().kindType == CockKindType::Wild, egg == Constant::Guide_Five_Egg_ID);
    }
    EXPECT_EQ(User().GetPropsCount(kSling), 6);
    EXPECT_TRUE(Running().IsOpenFiveStar);
}

TEST_F(RoostersTest, MechaPartsDropInTheSecondModeOnceTheWorkbenchIsOpen) {
    // The part starts at -1, so a callback that never comes counts as no drop.
    const auto dropsWithRoll = [](int roll) {
        int part = -1;
        Script({double(roll)});
        ApiHelper::CatchEgg(Constant::Guide_First_Egg_ID, kSling, false, 2,
                            [&](int, int64_t, int id, int) { part = id; });
        return part == kGear;
    };
    // Even a roll of 0 drops nothing yet. Once the level is 3, a roll of 4 drops the part and a
    // roll of 5 does not.
    EXPECT_FALSE(dropsWithRoll(0));
    User().mGameLevelID = 3;
    EXPECT_TRUE(dropsWithRoll(4));
    EXPECT_FALSE(dropsWithRoll(5));
    EXPECT_EQ(User().GetPropsCount(kGear), 1);

    // Passing true takes no sling. The other four catches took one each, which leaves 6, just as
    // after the four catches of the tutorial eggs.
    ApiHelper::CatchEgg(kEgg, kSling, true, 2);
    ApiHelper::CatchEgg(kEgg, kSling, false, 1);
    EXPECT_EQ(Newest().ID, kFighter);
    EXPECT_EQ(User().GetPropsCount(kSling), 6);
}

TEST_F(RoostersTest, FeedingUpALevelTakesWhatItNeedsOrWhatThereIs) {
    const auto cock = Gain();
    EXPECT_REFUSED(ApiHelper::FeedOnceUpLevel(cock->UID, kFeed, Answer()), "short of 2");
    // Two feeds are too few for a level, so both are eaten: 2 x 100 = 200 experience, still at
    // level 1.
    User().mProps[kFeed] = 2;
    ApiHelper::FeedOnceUpLevel(cock->UID, kFeed);
    EXPECT_EQ(std::tuple(cock->level, cock->curExp, cock->GetRealData()->attack), std::tuple(1, 200, 100));
    // Only one of the nine is taken: 200 + 100 = 300 pays the 250 for level 2 and leaves 50.
    // Attack goes from 100 to 105.
    User().mProps[kFeed] = 9;
    ApiHelper::FeedOnceUpLevel(cock->UID, kFeed);
    EXPECT_EQ(std::tuple(cock->level, cock->curExp, cock->GetRealData()->attack), std::tuple(2, 50, 105));
    EXPECT_EQ(User().GetPropsCount(kFeed), 8);

    User().mProps[kLevelCake] = 9;
    for (int i = 0; i < 3; ++i) ApiHelper::FeedingCock(cock->UID, kLevelCake);
    EXPECT_REFUSED(ApiHelper::FeedingCock(cock->UID, kFeed, Answer()), "已达到最大等级");
}

TEST_F(RoostersTest, GrowthFoodStopsAtTheCapButMayOvershootIt) {
    const auto cock = Gain(kPlain, 320);
    // With the cap at 320, Hp is the one property with room, by a single point. The food for any
    // property therefore goes to Hp and adds its full 10, giving 329. After that nothing has room,
    // and the second piece is refused and kept.
    cock->propertyGrowingUp[CockPropertyType::Hp] = 319;
    User().mProps[kAttackFood] = User().mProps[kMomentumFood] = User().mProps[kAnyFood] = 2;
    EXPECT_REFUSED(ApiHelper::FeedingCock(cock->UID, kAttackFood, Answer()), "攻击资质已达上限");
    EXPECT_REFUSED(ApiHelper::FeedingCock(cock->UID, kMomentumFood, Answer()), "气势资质已达上限");
    ApiHelper::FeedingCock(cock->UID, kAnyFood);
    EXPECT_REFUSED(ApiHelper::FeedingCock(cock->UID, kAnyFood, Answer()), "所有资质已达上限");
    EXPECT_THAT(Growth(*cock), ElementsAre(320, 320, 329, 320));
    EXPECT_EQ(User().GetPropsCount(kAnyFood), 1);
}

TEST_F(RoostersTest, WhatIsNotFoodIsRefusedAndKept) {
    const auto cock = Gain();
    User().mProps[kSling] = 1;
    EXPECT_REFUSED(ApiHelper::FeedingCock(cock->UID, kSling, Answer()), "该道具不能喂养斗鸡");
    EXPECT_REFUSED(ApiHelper::FeedOnceUpLevel(cock->UID, kSling, Answer()), "该道具不能喂养斗鸡");
    // A growth item whose id names no property.
    constexpr int kOddFood = kAttackFood + 8;
    // SetRows replaces the whole table, so the present rows are copied and one is added. Item 5109
    // has the type of a growth food, so the refusal has to come from its id.
    std::vector<Static_Props_t> items = Tables::Props.mDatas;
    items.push_back({.ID = kOddFood, .Type = Code(PropsType::CockProperty), .Parameter = 10});
    Tables::Props.SetRows(std::move(items));
    User().mProps[kOddFood] = 1;
    EXPECT_REFUSED(ApiHelper::FeedingCock(cock->UID, kOddFood, Answer()), "该道具不能喂养斗鸡");
    EXPECT_EQ(User().GetPropsCount(kSling), 1);
    EXPECT_EQ(User().GetPropsCount(kOddFood), 1);
    EXPECT_EQ(std::tuple(cock->level, cock->curExp), std::tuple(1, 0.f));
}

// No play reaches a level that the tables lack, so these are refused without a tip.
TEST_F(RoostersTest, MissingRowsOfTheGroundsAndTheHillAreSilentRefusals) {
    const auto cock = Gain();
    // Done while the training level still has its row; the level is moved out of the table only
    // afterwards.
    ApiHelper::PutOnTrainCock(0, cock->UID);
    User().mTrainLevel = 9;
    Shown();
    ApiHelper::ReceiveTrainCockExp(cock->UID, Answer());
    EXPECT_THAT(Shown(), ElementsAre("= 10"));
    User().mCatchLevel = 9;
    ApiHelper::ReceiveCatchCock(kPlain, 0, GainCockPath::Catch, CockKindType::None, -1, Answer());
    EXPECT_THAT(Shown(), ElementsAre("= 10"));
}

TEST_F(RoostersTest, TrainingPaysOnLeavingAndStopsAtTheGroundsLevel) {
    const auto first = Gain();
    const auto second = Gain();
    ApiHelper::PutOnTrainCock(0, first->UID);
    Play(150);
    EXPECT_REFUSED(ApiHelper::PutOnTrainCock(1, first->UID, Answer()), "该斗鸡已经在训练了");
    // Slot 0 is taken over, which sends the first rooster off and pays it: 150 seconds at 0.2 each
    // make 30 experience.
    ApiHelper::PutOnTrainCock(0, second->UID);
    EXPECT_FLOAT_EQ(first->curExp, 30);

    ApiHelper::TrainSpeedUp();
    // Training ends at level 3 with nothing carried over, as the grounds' level allows no more.
    EXPECT_EQ(std::pair(second->level, second->curExp), std::pair(3, 0.f));
    ApiHelper::StartMating(first->UID, second->UID, 0, false, Answer());
    EXPECT_THAT(Shown(), ElementsAre("已达到最大训练等级", "= 0"));
    // Breeding takes its parents off the grounds, so no slot still refers to them.
    EXPECT_THAT(User().mTrainCocks, IsEmpty());
    EXPECT_REFUSED(ApiHelper::PutOnTrainCock(0, first->UID, Answer()), "繁育中的斗鸡不能训练");
    ApiHelper::SellCock(first->UID, Answer());
    // Here the answer comes before the tip, the reverse of what EXPECT_REFUSED expects, so the
    // order is written out.
    EXPECT_THAT(Shown(), ElementsAre("= 10", "繁育中的斗鸡不能出售"));
}

TEST_F(RoostersTest, ChildOfOneBreedReplacesItsParents) {
    const auto father = Gain();
    father->level = 4;
    father->isLocked = true;
    // The special species has a chance of 50 x 1/4 percent; the growth rolls go to Attack, Hp, Momentum, Defense.
    const MyCockInfo& child = Breed(*father, *Gain(kPlainVariant), {12.6, 0.75, 0.875, 1, 0.8125, 51});
    EXPECT_EQ(std::tuple(child.ID, child.level, child.childIndex, child.isLocked), std::tuple(kPlain, 4, 1, true));
    // Each value is the parents' 100 plus its roll x 100, and Growth lists Defense second though
    // it is rolled last: 0.75 gives 175, 0.8125 gives 181.25, 0.875 gives 187.5 and 1 gives 200.
    EXPECT_THAT(Growth(child), ElementsAre(175, 181.25, 187.5, 200));
    EXPECT_THAT(child.talents, IsEmpty());
    EXPECT_EQ(User().mCocks.size(), 2u);
    EXPECT_THAT(User().mMatingCocks, IsEmpty());

    // A draw of 12.5 lies exactly on the chance and still wins, where 12.6 above lost. The growth
    // is then the parents' 100, the special species' 60 and a full roll of 100.
    const MyCockInfo& special = Breed(*Gain(), *Gain(), {12.5, 1, 1, 1, 1});
    EXPECT_EQ(special.ID, kChef);
    EXPECT_THAT(Growth(special), testing::Each(100 + 60 + 100));
    // One parent of this species in the first job and two in the second; the variant is not
    // counted here.
    EXPECT_EQ(User().mSampleCocks[kPlain].matingTimes, 3);
}

TEST_F(RoostersTest, TalentsComeFromTheSpeciesThenTheFatherThenTheMothersBest) {
    const auto father = Gain(kPhoenix);
    const auto mother = Gain(kChef);
    father->talents = {{"A", 1}, {"B", 1}, {"C", 3}, {"D", 2}};
    mother->talents = {{"B", 3}, {"E", 1}, {"F", 3}, {"G", 2}, {"H", 3}};
    const MyCockInfo& child = Breed(*father, *mother, {51, 0, 0, 0, 0, 50, 51, 0, 0});
    // The species' own A keeps its three stars against the father's one. The father's C, D and B
    // follow by stars, and his B stays although the mother's is stronger. Her H and G fill the
    // last of six places, without F despite its three stars.
    EXPECT_EQ(child.talents, (Talents{{"A", 3}, {"C", 3}, {"D", 2}, {"B", 1}, {"H", 3}, {"G", 2}}));
    EXPECT_THAT(Growth(child), testing::Each(100));
}

TEST_F(RoostersTest, JobThatLostAParentEndsWithoutAChild) {
    const int64_t father = Gain(kFighter)->UID;
    const int64_t job = User().AddMatingCock(father, Gain()->UID, 0, false);
    // Enough gear is at hand, so the refusal is about the rooster being in a breeding job, not
    // about material.
    User().mProps[kGear] = 4;
    EXPECT_REFUSED(ApiHelper::CommboCock(father, kMecha, Answer()), "该斗鸡不能组装");

    User().RemoveMyCock(father);
    ApiHelper::CompleteMating(job, Answer());
    // The failed job is removed as well, which is why completing it again reports an unknown id.
    EXPECT_THAT(Shown(), ElementsAre("= 10"));
    EXPECT_REFUSED(ApiHelper::CompleteMating(job, Answer()), fmt::format("不存在的繁育ID:{}", job));
    EXPECT_EQ(User().mCocks.size(), 2u);
}

TEST_F(RoostersTest, TutorialsBreedingPairAreIndependentTwins) {
    const auto first = User().FindCock(ApiHelper::ReceiveFirstMatingCock());
    const auto second = User().FindCock(ApiHelper::ReceiveSecondMatingCock(*first));
    EXPECT_NE(first->UID, second->UID);
    // If the twins shared their growth, clearing the first would clear the second too.
    first->SetAllGrowth(0);
    EXPECT_THAT(Growth(*second), testing::Each(153));
}

TEST_F(RoostersTest, MechaIsBuiltOnceAndStrengthenedUpToTheHousesGeneration) {
    const int64_t base = Gain(kFighter)->UID;
    EXPECT_REFUSED(ApiHelper::CommboCock(base, kMecha, Answer()), "合成材料不足");
    User().mProps[kGear] = 12;
    ApiHelper::CommboCock(base, kMecha);
    EXPECT_FALSE(User().FindCock(base));
    // Taken before the next Gain, after which Newest would return another rooster.
    const MyCockInfo& mecha = Newest();
    ApiHelper::CommboCock(Gain(kFighter)->UID, kMecha, Answer());
    EXPECT_THAT(Shown(), ElementsAre("= 10", "已拥有该斗鸡，请去强化"));

    const int power = GameFunction::GetMyCockFightPower(mecha.UID);
    ApiHelper::StrengthenCock(kMecha);
    ApiHelper::StrengthenCock(kMecha);
    EXPECT_GT(GameFunction::GetMyCockFightPower(mecha.UID), power);
    EXPECT_EQ(mecha.childIndex, 1);
    EXPECT_EQ(User().GetPropsCount(kGear), 0);
}

TEST_F(RoostersTest, NewTalentReplacesItsNamesakeTheWeakestOrARandomOne) {
    // The new talent goes to the end each time. B takes the place of the old B even with fewer
    // stars. G with two stars pushes out D, the weakest, which has two itself. G with one star is
    // weaker than all six, so the draw decides, and the scripted 0 removes the first, A.
    const std::pair<CockTalentInfo, const char*> cases[] = {
        {{"B", 1}, "ACDEFB"}, {{"G", 2}, "ABCEFG"}, {{"G", 1}, "BCDEFG"}};
    const auto cock = Gain();
    Script({0});
    for (const auto& [talent, expected] : cases) {
        // Set afresh for each case, since the call before has changed the list.
        cock->talents = {{"A", 3}, {"B", 3}, {"C", 3}, {"D", 2}, {"E", 3}, {"F", 3}};
        ApiHelper::StrengthenCockTalent(cock->UID, talent.talentID, talent.talentStar);
        std::string ids;
        for (const CockTalentInfo& held : cock->talents) ids += held.talentID;
        EXPECT_EQ(ids, expected);
    }
}

TEST_F(RoostersTest, TileGameGivesAGodAndAnAdAlwaysChangesTheWeather) {
    ApiHelper::PassLevelSheep();
    EXPECT_EQ(Newest().ID, kPhoenix);
    // Nothing is scripted here, so twenty changes in a row give a repeated weather many chances to
    // show.
    for (int i = 0; i < 20; ++i) {
        const WeatherType before = User().mWeatherType;
        ApiHelper::ChangeWeather();
        EXPECT_NE(User().mWeatherType, before);
    }
}

}  // namespace
}  // namespace gf
