/*
 * Checks the calculations and the eligibility rules of GameFunction: stats, prices, number texts,
 * expedition rewards and which rooster may be used for what. Expected values follow from the
 * fixture tables and from roosters made with a known growth. The eligibility tests change one
 * property at a time and read the refusal from the screen log, so they also pin down which reason
 * wins when several apply.
 */
#include "model/ModelTest.h"
#include "model/formulas/Eligibility.h"
#include "model/formulas/Numbers.h"
#include "model/formulas/Prices.h"
#include "model/formulas/Stats.h"
#include "model/records/CockInfo.h"
#include "model/rules/AuctionRules.h"
#include "model/rules/DispatchRules.h"
#include "model/rules/MatingRules.h"
#include "model/rules/ResourceRules.h"
#include "model/rules/TrainRules.h"
#include "tables/AllTables.h"
#include "tables/GameEnums.h"

namespace gf {
namespace {

using namespace fixture;
using FormulasTest = ModelTest;

TEST_F(FormulasTest, StatsAndFightPower) {
    // 57 per cent of 100, plus 5 per cent for each level above the first: 57 * 1.1 = 62.7, cut to
    // 62.
    EXPECT_EQ(GameFunction::GetCockProperty(kPlain, 100, 57, 3), 62);
    EXPECT_EQ(GameFunction::GetCockProperty(4242, 100, 57, 3), 0);
    // 3e38 is close to the largest float, so multiplying it by the growth overflows; the result
    // must still not come out negative or 0.
    EXPECT_GT(GameFunction::GetCockProperty(kPlain, 3e38f, 57, 3), 0);
    EXPECT_EQ(GameFunction::GetCockBaseFightPower(800, 100, 50, 50, {{"A", 3}, {"B", 3}, {"C", 1}}), 354);
    EXPECT_EQ(GameFunction::GetRequireGrowScoreByMating(0, 12), 760);
    EXPECT_FLOAT_EQ(GameFunction::GetCockQualificationsByFightPower(1160, kPlain, 10), 200);

    const auto enemy = GameFunction::CreateEnemyCock(2, 1);
    EXPECT_THAT(enemy->talents, ElementsAre(CockTalentInfo{"B", 2}, CockTalentInfo{"D", 1}));
    // 100 at growth 120 and level 3 is 120 * 1.1 = 132.
    EXPECT_EQ(enemy->GetRealData()->attack, 132);
}

TEST_F(FormulasTest, CachedStatsFollowTheAtlasAndAchievementBonuses) {
    const auto cock = Gain(kPlain, 200);
    const auto attack = [&] { return cock->GetRealData()->attack; };
    ApiHelper::ReceiveCockStatue(kChef, 2);
    // Two statues alone give nothing; the bonus of 2.5 per cent starts once the species itself has
    // been owned, 200 to 205.
    EXPECT_FLOAT_EQ(attack(), 200);
    Gain(kChef);
    EXPECT_FLOAT_EQ(attack(), 205);

    Tables::Achievement.SetRows({{.ID = 1,
                                  .Type = Code(TaskType::OnceGold),
                                  .CompleteCondition = -1,
                                  .CompleteNumber = 1,
                                  .Power = 10,
                                  .Architecture = -15}});
    ApiHelper::UpdateGold(1);
    // Atlas and achievement add up before they are applied: 200 * (1 + 0.025 + 0.10) = 225.
    // Multiplying them in turn would give 225.5.
    EXPECT_FLOAT_EQ(attack(), 225);
    // 10 less 15 per cent is 8.5, charged as 9.
    EXPECT_EQ(GameFunction::GetArchitectureUpLevelRealPrice(10), 9);
    User().SellCockStatue(kChef, 1);
    // With one statue left the atlas bonus is gone entirely, and the cached stats have to notice
    // it.
    EXPECT_FLOAT_EQ(attack(), 220);
}

TEST_F(FormulasTest, Texts) {
    // One decimal, cut off and not rounded: 99999 stays at 9.9万, and a zero decimal is dropped.
    const std::pair<int64_t, const char*> numbers[] = {
        {9999, "9999"}, {10000, "1万"}, {12345, "1.2万"}, {99999, "9.9万"}, {250'000'000, "2.5亿"}};
    for (const auto& [number, text] : numbers) EXPECT_EQ(GameFunction::GetScienceNumber(number), text);
}

TEST_F(FormulasTest, Prices) {
    // One diamond per full 60 seconds, but at least one while any time remains: 1 and 119 both
    // cost 1, and only 0 is free.
    for (const auto& [seconds, diamonds] : {std::pair{0, 0}, {1, 1}, {119, 1}, {120, 2}})
        EXPECT_EQ(GameFunction::GetOpenPvpRewardBoxByDiamond(seconds), diamonds);

    const int64_t own = Gain()->UID;
    Script({5, 10});
    EXPECT_EQ(GameFunction::GetAuctionDealPrice({.id = kPlain, .type = AuctionType::Cock}), 1000);
    EXPECT_EQ(GameFunction::GetAuctionDealPrice({.id = kPlain, .type = AuctionType::Statue}), 2000);
    EXPECT_EQ(GameFunction::GetAuctionDealPrice({.id = own, .type = AuctionType::Cock, .isSelf = true}), 800);
    // No rooster has this UID, so the lot is worth 0.
    EXPECT_EQ(GameFunction::GetAuctionDealPrice({.id = -5, .type = AuctionType::Cock, .isSelf = true}), 0);
    EXPECT_EQ(GameFunction::GetAuctionDealPrice({.id = kPlain, .type = AuctionType::Statue, .isSelf = true}), 1800);
}

TEST_F(FormulasTest, ExpeditionFeedComesInAtMostTwoSizes) {
    const struct {
        int feed, multiple;
        // Feed comes in units of 10000, 100 and 1 (2103, 2102, 2101). 12345 gives 1 and 23, and
        // the remaining 45 are dropped as a third size. 2501 with multiple 2 is paid fourfold:
        // 10004, so 1 large and 4 small, with the empty middle size skipped.
        std::vector<int> ids, counts;
    } cases[] = {{12345, 0, {2103, 2102}, {1, 23}}, {345, 0, {2102, 2101}, {3, 45}}, {2501, 2, {2103, 2101}, {1, 4}}};
    for (const auto& c : cases) {
        Tables::Dispatch.SetRows({{.ID = kRealm, .RewardFeed = c.feed}});
        const auto reward = GameFunction::GetDispatchReward(kRealm, c.multiple);
        EXPECT_EQ(reward->propsIDs, c.ids);
        EXPECT_EQ(reward->propsCounts, c.counts);
    }
}

TEST_F(FormulasTest, BreedingPairs) {
    const auto main = Gain(kFighter);
    const auto assistant = Gain(kPlain, 129);
    // The selected list holds the UIDs in the main slot 0 and the assistant slot 1. An empty
    // string means accepted; otherwise it is the first text shown.
    const auto refusal = [this](const auto& cock, int slot, std::vector<int64_t> selected) {
        return GameFunction::IsCockCanMating(cock->UID, slot, selected, true) ? "" : Shown().at(0);
    };
    EXPECT_EQ(refusal(main, 0, {0, 0}), "");
    EXPECT_EQ(refusal(main, 1, {main->UID, 0}), "斗鸡已经被选择了");
    // The score is the sum over four stats: 4 * 129 = 516 misses 520, and 130 meets it exactly.
    EXPECT_EQ(refusal(assistant, 1, {main->UID, 0}), "斗鸡资质评分需要达到520");
    assistant->SetAllGrowth(130);
    assistant->kindType = CockKindType::Wild;
    EXPECT_EQ(refusal(assistant, 1, {main->UID, 0}), "");
    EXPECT_EQ(refusal(assistant, 0, {0, 0}), "野生的斗鸡不能作为主鸡繁育");
    // The child would be of generation 2, while the mating house at level 1 allows only 1. The
    // same change raises the level asked of the assistant to 3.
    main->childIndex = 1;
    EXPECT_EQ(refusal(main, 0, {0, 0}), "当前只能繁育出1代斗鸡");
    EXPECT_EQ(refusal(assistant, 1, {main->UID, 0}), "斗鸡等级需要达到3级");
    // The assistant's level is still too low, so this also shows that the lock is checked before
    // the level.
    assistant->isLocked = true;
    EXPECT_EQ(refusal(assistant, 1, {main->UID, 0}), "上锁的斗鸡不能作为副鸡繁育");
}

TEST_F(FormulasTest, BusyRoostersCannotBePicked) {
    const auto team = GainTeam();
    // Four roosters so far. This refusal is shown even with the last argument false, whereas the
    // busy ones further down stay silent.
    EXPECT_FALSE(GameFunction::IsCockCanSell(team[0], false));
    EXPECT_THAT(Shown(), ElementsAre("最少需保留6斗鸡"));

    const auto [father, mother, trainee] = std::tuple(Gain(kFighter)->UID, Gain()->UID, Gain()->UID);
    // A kFighter, because the kMecha recipe asks for that species. It is the eighth rooster, so
    // the minimum of six no longer blocks a sale.
    const int64_t idle = Gain(kFighter)->UID;
    ApiHelper::StartDispatch(kRealm, team);
    ApiHelper::StartMating(father, mother, 0, false);
    ApiHelper::PutOnTrainCock(0, trainee);
    const auto uses = [](int64_t uid) {
        return std::vector<bool>{
            GameFunction::IsCockCanSell(uid, false), GameFunction::IsCockCanAuction(uid, {}, false),
            GameFunction::IsCockCanTrain(uid, false), GameFunction::IsCockCanDispatch(uid, {}, false),
            GameFunction::IsCockCanMecha(kMecha, 0, uid, false)};
    };
    EXPECT_THAT(uses(idle), ElementsAre(true, true, true, true, true));
    EXPECT_THAT(uses(father), ElementsAre(false, false, false, false, false));
    EXPECT_THAT(uses(trainee), ElementsAre(false, false, false, true, false));
    // An expedition blocks sale, auction and another expedition, but not training or the
    // combination; training in turn still allows an expedition.
    EXPECT_THAT(uses(team[1]), ElementsAre(false, false, true, false, true));
    EXPECT_THAT(Shown(), IsEmpty());
}

// The roster keeps six roosters: a sale is refused at six and allowed from seven.
TEST_F(FormulasTest, ASaleLeavesSixRoostersAtLeast) {
    const int64_t seller = User().mCocks.front().first;
    // The roster carries over between rounds and only grows, so the sizes must stay in ascending
    // order.
    for (const auto& [owned, isAllowed] : {std::pair{5u, false}, {6u, false}, {7u, true}}) {
        ASSERT_TRUE(RepeatUntil([&] { return User().mCocks.size() >= owned; }, static_cast<int>(owned), [&] { Gain(); },
                                [] { return fmt::format("{} roosters", User().mCocks.size()); }));
        EXPECT_EQ(GameFunction::IsCockCanSell(seller, false), isAllowed) << owned << " roosters";
    }
}

TEST_F(FormulasTest, LineUpHoldsOneRoosterOfABreed) {
    const auto team = GainTeam();
    const int64_t namesake = Gain(kPlainVariant)->UID;
    // In slot 0 the variant replaces the kPlain of the same name; in slot 1 both would stand in
    // the line-up.
    EXPECT_TRUE(GameFunction::IsCockCanPvp(namesake, 0, team, true));
    EXPECT_FALSE(GameFunction::IsCockCanPvp(namesake, 1, team, true));
    EXPECT_THAT(Shown(), ElementsAre("只能上阵一只同名斗鸡"));
}

}  // namespace
}  // namespace gf
