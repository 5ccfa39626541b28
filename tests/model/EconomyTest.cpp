/*
 * Drives the player's economy through ApiHelper and checks balances, answer codes and the texts
 * put on the fake screen. A test starts from the small fixture tables with 500 gold, 5 stamina, no
 * diamonds and one rooster, so its expected numbers can be worked out from those rows. Answer()
 * writes the result code into the screen log as "= 0" or "= 10", and Shown() hands that log over
 * and empties it, so one assertion covers both content and order. Later steps build on the state
 * left by earlier ones, which makes their order part of a test.
 */
#include "model/ModelTest.h"
#include "model/ResultCode.h"
#include "model/formulas/EventWindows.h"
#include "model/records/AuctionItem.h"
#include "model/rules/AuctionRules.h"
#include "model/rules/BuildingRules.h"
#include "model/rules/CampaignRules.h"
#include "model/rules/CatchRules.h"
#include "model/rules/CockRules.h"
#include "model/rules/DispatchRules.h"
#include "model/rules/EventRules.h"
#include "model/rules/ResourceRules.h"
#include "model/rules/ShopRules.h"
#include "services/NetConfigManager.h"

namespace gf {
namespace {

using namespace fixture;
using EconomyTest = ModelTest;

TEST_F(EconomyTest, ResourcesShowAnswerAndAnnounceInThatOrder) {
    // The listener writes into the same log as the screen, so "announced" after "= 0" proves that
    // the caller is answered before listeners hear of the change.
    const Subscription gold(Constant::MSG_UPDATE_GOLD, [this] { mScreen.shown.push_back("announced"); });
    ApiHelper::UpdateProps(Constant::Gold_ID, 5, Answer());
    EXPECT_THAT(Shown(), ElementsAre("+5 of 101", "+5 gold", "= 0", "announced"));
    // The refused amounts sit one past what is held: 506 against 505 gold, 1 against no diamonds,
    // 11 against 10 slingshots. A refusal must move nothing, which the final 505 confirms.
    EXPECT_REFUSED(ApiHelper::UpdateProps(Constant::Gold_ID, -506, Answer()), "short of 101");
    EXPECT_REFUSED(ApiHelper::UpdateProps(Constant::Diamond_ID, -1, Answer()), "short of 102");
    EXPECT_REFUSED(ApiHelper::UpdateProps(kSling, -11, Answer()), "9001数量不足");
    // An id without a row is refused even for an amount of 0, so the lookup comes before any
    // arithmetic.
    EXPECT_REFUSED(ApiHelper::UpdateProps(4242, 0, Answer()), "道具不存在id:4242");
    EXPECT_REFUSED(ApiHelper::UpdateCatchEnergy(-4, Answer()), "抓捕能量不足");
    ApiHelper::UpdatePhysicalPower(-6, Answer());
    // Stamina answers first and explains afterwards; an upgrade refusal does it the other way
    // round.
    EXPECT_THAT(Shown(), ElementsAre("= 10", "体力不足"));
    EXPECT_EQ(User().mGold, 505);
    EXPECT_EQ(User().mOnceGold, 5);
}

TEST_F(EconomyTest, PlayerLevelsGiveStaminaUpToTheTop) {
    // Level 1 takes 1000 of the 2500, and the 1500 left are short of the 2000 for level 2. One
    // level gained adds one stamina, 5 to 6.
    ApiHelper::AddUserExp(2500);
    EXPECT_EQ(std::tuple(User().mUserLevel, User().mUserExp, User().mPhysicalPower), std::tuple(2, 1500, 6));
    // 1500 + 9000 - 2000 leaves 8500. Level 3 is the last row, so the experience stays there
    // unspent although it exceeds that row's 3000.
    ApiHelper::AddUserExp(9000);
    EXPECT_EQ(std::tuple(User().mUserLevel, User().mUserExp, User().mPhysicalPower), std::tuple(3, 8500, 7));
}

TEST_F(EconomyTest, GiftBoxPaysDrawsAndItsMilestoneRooster) {
    ApiHelper::ReceiveAdsReward(0);
    EXPECT_THAT(Shown(), ElementsAre("+200 gold", "+7 diamonds"));
    int bonus = 0;
    // The second box reaches the AdsCountReward row for 2 and brings its rooster through the last
    // callback argument.
    ApiHelper::ReceiveAdsReward(1, [&](int, const auto&, const auto&, int cockID) { bonus = cockID; });
    EXPECT_EQ(bonus, kChef);
    // The three 7201 are drawn at once through the first three DrawLoop rows: wood, brick, wood.
    // The 7201 itself must never land in the bag.
    EXPECT_EQ(std::pair(User().GetPropsCount(kWood), User().GetPropsCount(kBrick)), std::pair(2, 1));
    EXPECT_FALSE(User().mProps.contains(7201));
    EXPECT_EQ(User().mAdsBoxStatus, AdsBoxStatus::Hide);
}

TEST_F(EconomyTest, SlotsCostDiamondsUntilTheTableEnds) {
    EXPECT_REFUSED(ApiHelper::UnlcokCockSlot(Answer()), "short of 102");
    // 40 is exactly 30 for the third rooster slot plus 10 for the second training slot, so the
    // balance ends at 0.
    User().mDiamond = 40;
    ApiHelper::UnlcokCockSlot();
    ApiHelper::UnlockTarinSlot();
    EXPECT_EQ(std::tuple(User().mCockSlotNumber, User().mTrainSlotNumber, User().mDiamond), std::tuple(3, 2, 0));
    // The second mating slot is priced -1, which means the end of the table and not a price.
    ApiHelper::UnlockMatingSlot(Answer());
    EXPECT_THAT(Shown(), ElementsAre("= 10", "已达到最大的解锁数量"));
}

TEST_F(EconomyTest, UpgradeTakesEverythingOrNothing) {
    // Wood is enough but brick is missing. If a refused attempt took the wood anyway, the
    // successful upgrade further down would lack it.
    User().mProps[kWood] = 2;
    ApiHelper::UpgradeLevelCatch(false, Answer());
    EXPECT_THAT(Shown(), ElementsAre("short of 6", "6102数量不足", "= 10"));
    EXPECT_REFUSED(ApiHelper::UpgradeLevelCatch(true, Answer()), "6102数量不足");
    User().mProps[kBrick] = 1;
    ApiHelper::UpgradeLevelCatch(false);
    // Gold is 500 - 200, charged once in spite of the two refusals.
    EXPECT_EQ(std::tuple(User().mCatchLevel, User().mGold, User().GetPropsCount(kWood)), std::tuple(2, 300, 0));
}

TEST_F(EconomyTest, NoBuildingHintsAtOrPassesItsLastLevel) {
    // Plenty of everything, so only the last level can be the reason for a missing hint or a
    // refusal.
    User().mGold = User().mProps[kWood] = User().mProps[kBrick] = 9999;
    const std::pair<bool (*)(), void (*)(const ResultCallback<>&)> buildings[] = {
        {GameFunction::BuildingCatchIsCanUpLevel,
         [](const auto& answer) { ApiHelper::UpgradeLevelCatch(false, answer); }},
        {GameFunction::BuildingMatingIsCanUpLevel, ApiHelper::UpgradeMating},
        {GameFunction::BuildingTrainIsCanUpLevel, ApiHelper::UpgradeLevelTrain},
        {GameFunction::BuildingPropsHouseIsCanUpLevel, ApiHelper::UpgradeLevelSling}};
    for (const auto& [hints, upgrade] : buildings) {
        EXPECT_TRUE(hints());
        // An empty callback is valid here; the upgrade still has to happen, or the hint below
        // would stay.
        upgrade({});
        EXPECT_FALSE(hints());
        EXPECT_REFUSED(upgrade(Answer()), "已达到最大等级");
    }
}

TEST_F(EconomyTest, WinnersRestUntilTheChapterEnds) {
    const auto team = GainTeam();
    EXPECT_REFUSED(ApiHelper::EntryBattle(1, 2, Answer()), "请先通关前面关卡");
    // A lost battle leaves the stage key alone. The key is chapter * 1000 + level, so 1001 is
    // still the first level.
    ApiHelper::EndBattle(team[0], 1, 1, false);
    EXPECT_EQ(User().GetStageKey(), 1001);
    ApiHelper::EndBattle(team[0], 1, 1, true);
    ApiHelper::StartBattle(team[0], 1, 2);
    ApiHelper::EndBattle(team[0], 1, 2, true);
    EXPECT_EQ(User().mPhysicalPower, 4);
    EXPECT_REFUSED(ApiHelper::StartBattle(team[0], 1, 3, Answer()), "休息中的斗鸡不能上阵");

    // A replay swaps the resting rooster and earns no progress.
    ApiHelper::EntryBattle(1, 2);
    EXPECT_TRUE(Running().IsFightSweep);
    // Winning 1-2 again puts team[1] in the place of team[0], who is free from then on.
    ApiHelper::EndBattle(team[1], 1, 2, true);
    EXPECT_FALSE(ApiHelper::IsCockOnGameLevel(team[0]));
    EXPECT_EQ(ApiHelper::GetCockLockedByGameLevel(1, 2), team[1]);
    EXPECT_EQ(User().mUserExp, 100);

    // 1-3 is the last level of chapter 1, so the key jumps to 2001 and the whole team is released.
    ApiHelper::EndBattle(team[2], 1, 3, true);
    EXPECT_EQ(User().GetStageKey(), 2001);
    EXPECT_TRUE(std::ranges::none_of(team, ApiHelper::IsCockOnGameLevel));
}

// Only the result screen's own flag used to keep a second claim, from a new screen or an ad that answers twice, unpaid.
TEST_F(EconomyTest, ALevelRewardIsPaidOnceAndOnlyForTheFirstWin) {
    std::vector<int> answers;
    const auto claim = [&](int level, bool isAdsReward) {
        ApiHelper::ReciveGameLevelReward(1, level, isAdsReward, [&](int code) { answers.push_back(code); });
    };
    // Claimed before any win, hence the first 10 in the answers.
    claim(2, false);
    ApiHelper::EndBattle(0, 1, 1, true);
    ApiHelper::EndBattle(0, 1, 2, true);
    // Read after the wins, so that the difference at the end comes from the claims alone.
    const int64_t gold = User().mGold;
    claim(2, false);
    claim(2, false);
    claim(2, true);
    // A replayed level pays nothing.
    ApiHelper::EndBattle(0, 1, 1, true);
    claim(1, false);
    EXPECT_THAT(answers, ElementsAre(10, 0, 10, 10, 10));
    EXPECT_EQ(User().mGold, gold + 50);
}

TEST_F(EconomyTest, AdTriplesTheLevelRewardButNotItsBuildingMaterials) {
    User().mUnpaidStageKey = 1002;  // As the win of that level notes it.
    // One draw per reward prop against a DropProbability of 0.5: 0.5 still hits, 0 hits, 0.51
    // misses, so 9001 does not appear. The ad makes 50 gold 150 and 2 of 2102 into 6, but leaves
    // 6101 at 1.
    Script({0.5, 0, 0.51});
    ApiHelper::ReciveGameLevelReward(1, 2, true);
    EXPECT_THAT(Shown(), ElementsAre("+150 gold", "+6 of 2102", "+1 of 6101"));
    // 2 stamina at 20 experience each, not tripled.
    EXPECT_EQ(User().mUserExp, 40);
}

TEST_F(EconomyTest, ShopRoundsUpInSinglePrecisionAndKeepsItsCap) {
    ApiHelper::RefreshShopByGuide();
    ApiHelper::BuyProps(1, 3);
    // Three packs at 2.5 gold make 7.5, rounded up to 8. Four packs further down make exactly 10,
    // so rounding must not push them to 11.
    EXPECT_EQ(User().mGold, 500 - 8);
    EXPECT_EQ(User().GetPropsCount(2101), 30);
    // 3 bought plus 2 exceeds the cap of 4, so the whole purchase is refused instead of being cut
    // down to 1.
    EXPECT_REFUSED(ApiHelper::BuyProps(1, 2, Answer()), "已达购买上限");
    EXPECT_REFUSED(ApiHelper::BuyProps(2, 1, Answer()), "short of 102");

    // After the refresh the full cap of 4 is available again.
    ApiHelper::RefreshShop();
    ApiHelper::RefreshShopByGuide();
    ApiHelper::BuyProps(1, 4);
    // A negative count must not turn the purchase into a payout.
    ApiHelper::BuyProps(1, -4);
    EXPECT_EQ(User().mGold, 500 - 8 - 10);
}

TEST_F(EconomyTest, SlingShotsAreCollectedWhenDoneAndRefundedOnce) {
    // An unknown slingshot is told, and not answered: the prop house then adds no word of its own.
    Shown();
    ApiHelper::StartMakeSlingShot(kSling + 50, Answer());
    EXPECT_THAT(Shown(), ElementsAre("道具不存在9051"));
    // Each order is paid up front at the item price of 30, and the orders finish one after
    // another, 60 seconds apiece.
    for (int i = 0; i < 4; ++i) ApiHelper::StartMakeSlingShot(kSling);
    EXPECT_REFUSED(ApiHelper::ReceiveMakeSlingShot(kSling, Answer()), "请等待制作完成");
    Play(60);
    ApiHelper::ReceiveMakeSlingShot(kSling);
    Play(60);
    // The second slingshot is done but not collected: cancelling delivers it and refunds only the
    // two unfinished ones at 10 gold each. That gives 10 + 1 + 1 = 12 slingshots.
    ApiHelper::CancleMakeSlingShot(kSling);
    EXPECT_REFUSED(ApiHelper::CancleMakeSlingShot(kSling, Answer()), "该弹弓没有在制作中");
    EXPECT_EQ(User().GetPropsCount(kSling), 12);
    EXPECT_EQ(User().mGold, 500 - 4 * 30 + 2 * 10);
}

TEST_F(EconomyTest, ExpeditionNeedsAFitTeamAndPaysOnce) {
    const auto team = GainTeam();
    EXPECT_REFUSED(ApiHelper::StartDispatch(kRealm, {team[0], 0, team[1]}, Answer()), "请先选择派遣的斗鸡");
    EXPECT_REFUSED(ApiHelper::StartDispatch(kRealm, {team[0], team[1], team[0]}, Answer()), "不能派遣同一只斗鸡");
    // A single growth of 99 is enough to drop the team below 900, while GainTeam's own three pass.
    EXPECT_REFUSED(ApiHelper::StartDispatch(kRealm, {team[0], team[1], Gain(kPlain, 99)->UID}, Answer()),
                   "斗鸡总战力需达到900");
    ApiHelper::StartDispatch(kRealm, team);
    EXPECT_REFUSED(ApiHelper::CompleteDispatch(kRealm, 1, Answer()), "探秘还没有结束");
    ApiHelper::QuicklyCompleteDispatch(kRealm);
    // A multiple of 3 turns 300 gold into 900 and 100 feed into 600, paid as six of 2102 at 100
    // each.
    ApiHelper::CompleteDispatch(kRealm, 3);
    EXPECT_THAT(Shown(), ElementsAre("+900 of 101", "+900 gold", "+6 of 2102"));
    EXPECT_EQ(User().mSampleCocks[kChef].dispatchTimes, 1);

    EXPECT_REFUSED(ApiHelper::CompleteDispatch(kRealm, 1, Answer()), "该秘境没有探险");
    EXPECT_REFUSED(ApiHelper::CancleDispatch(kRealm, Answer()), "该秘境没有探险");
    EXPECT_REFUSED(ApiHelper::QuicklyCompleteDispatch(kRealm, Answer()), "该秘境没有探险");
    // A new expedition may start, but the row's AdCount of 1 has been used up by the first quick
    // finish.
    ApiHelper::StartDispatch(kRealm, team);
    EXPECT_REFUSED(ApiHelper::QuicklyCompleteDispatch(kRealm, Answer()), "已达次数上限");
}

TEST_F(EconomyTest, AuctionListsTwoLotsAndThenThePlayers) {
    const auto lots = [] {
        std::vector<std::pair<AuctionType, int64_t>> listed;
        for (const AuctionItem& lot : Running().mAuctionItems) listed.emplace_back(lot.type, lot.id);
        return listed;
    };
    using testing::Pair;
    // With the last argument true the lots are prescribed by the settings: growth 157 is the last
    // entry of GuideCockPower. Such an auction starts no cooldown, or the next ones would be
    // refused.
    ApiHelper::StartAuction(kHouse, std::nullopt, true);
    EXPECT_THAT(lots(), ElementsAre(Pair(AuctionType::Cock, kChef), Pair(AuctionType::Statue, kFighter)));
    EXPECT_EQ(Running().mAuctionItems[0].cockInfo->GetGrowth(CockPropertyType::Hp), 157);

    const AuctionItem statue{.id = kPlain, .type = AuctionType::Statue, .count = 1, .price = 100, .isSelf = true};
    // A single statue cannot be consigned because one has to stay in the collection; the second
    // one below makes it possible.
    ApiHelper::ReceiveCockStatue(kPlain, 1);
    ApiHelper::StartAuction(kHouse, statue, false, Answer());
    EXPECT_THAT(Shown(), ElementsAre("= 10", "请留下一个做为收藏吧"));
    ApiHelper::ReceiveCockStatue(kPlain, 1);
    ApiHelper::StartAuction(kHouse, statue, false);
    // The house asks for a variant, of which this quality has none.
    EXPECT_THAT(lots(), ElementsAre(Pair(AuctionType::Cock, kFighter), testing::_, Pair(AuctionType::Statue, kPlain)));
    ApiHelper::StartAuction(kHouse, std::nullopt, false, Answer());
    EXPECT_THAT(Shown(), ElementsAre("= 10", "寄拍时间冷却中"));
}

TEST_F(EconomyTest, SoldLotIsNotPaidTwiceAndAnUnpaidOneNotDelivered) {
    ApiHelper::ReceiveCockStatue(kPlain, 2);
    // The list is built before the loop runs, so the rooster exists exactly once and its second
    // sale finds it gone. The second statue sale would take the last one. Gold is therefore 500 +
    // 100 + 100.
    for (const AuctionItem& lot :
         {AuctionItem{kPlain, AuctionType::Statue, 1, 100}, {Gain()->UID, AuctionType::Cock, 1, 100}}) {
        ApiHelper::AuctionSellCock(lot, 100);
        ApiHelper::AuctionSellCock(lot, 100);
    }
    // One gold more than the 700 held; the rooster must not arrive, which leaves only the starting
    // one.
    ApiHelper::AuctionBuyOnce({kChef, AuctionType::Cock, 1, 100}, 701);
    EXPECT_EQ(User().mGold, 700);
    EXPECT_EQ(User().GetStatueCount(kPlain), 1);
    EXPECT_EQ(User().mCocks.size(), 1u);
}

TEST_F(EconomyTest, OneBeautyContestAWindowEvenIfTheClockIsLostMeanwhile) {
    const auto mayEnter = [this] {
        ApiHelper::CheckBeautyInfo(Answer());
        return Shown().back() == "= 0";
    };
    EXPECT_FALSE(mayEnter());
    // The window opens one hour after the start, lasts two hours, and the next one opens four
    // hours after the first.
    Sleep(kHour);
    EXPECT_TRUE(mayEnter());
    LoseClock();
    // The result arrives while the time is unknown, yet window 1 must be marked as played, or the
    // check one second before closing would let the player in again.
    ApiHelper::EndBeauty(10);
    RegainClock();
    Sleep(2 * kHour - 1);
    EXPECT_EQ(GameFunction::GetBeautyDuringIndex(), 1);
    EXPECT_FALSE(mayEnter());
    Sleep(1);
    EXPECT_FALSE(GameFunction::IsBeautyDuring());
    Sleep(2 * kHour);
    EXPECT_TRUE(mayEnter());
}

// With the clock known, the played mark goes to the window current as the result opens: 0 once it has closed.
TEST_F(EconomyTest, ABeautyContestThatEndsAfterItsWindowMarksNone) {
    Sleep(kHour);
    ApiHelper::CheckBeautyInfo(Answer());
    EXPECT_EQ(Shown().back(), "= 0");
    Sleep(2 * kHour);
    ApiHelper::EndBeauty(10);
    EXPECT_EQ(User().mBeautyDurindex, 0);
    // The contest still counts as played even though no window carries the mark.
    EXPECT_EQ(User().mBeautyTimes, 1);
}

TEST_F(EconomyTest, LotteryDrawsOneAtATime) {
    EXPECT_REFUSED(ApiHelper::StartLottery(Answer()), "该活动暂未开启");
    NetConfigManager::Instance->mIsLotteryActiveOpen = true;
    EXPECT_REFUSED(ApiHelper::StartLottery(Answer()), "请先完成抽奖任务");
    // Two draws are exactly the first entry of LotteryCostNumber.
    ApiHelper::UpdateLotteryRollNumber(2);
    ApiHelper::StartLottery(Answer());
    ApiHelper::StartLottery(Answer());
    // Aborting makes the draw available again without new roll numbers; until then a second start
    // answers 10.
    ApiHelper::AbortLottery();
    ApiHelper::StartLottery(Answer());
    EXPECT_THAT(Shown(), ElementsAre("= 0", "= 10", "= 0"));

    ApiHelper::EndLottery(1);
    ApiHelper::UpdateLotteryRollNumber(9);
    EXPECT_REFUSED(ApiHelper::StartLottery(Answer()), "请先完成抽奖任务");
    EXPECT_TRUE(GameFunction::IsLetteryReward());

    // The table has two lotteries; after both, no number of draws buys a third.
    User().mLotteryIndex = 2;
    User().mLottryCount = 99;
    EXPECT_REFUSED(ApiHelper::StartLottery(Answer()), "当前任务数据不存在");
}

TEST_F(EconomyTest, RedeemCodeSkipsAnUnknownSpeciesAndRejectsUnevenLists) {
    // Two ids but one count: the lists are checked first, so not even the 500 gold is paid.
    ApiHelper::StartRedeemCode("101;999", "500", Answer());
    // For id 999 the count holds a species id. 4242 has no row and is skipped, 1301 joins the
    // starting rooster, and 2101 is paid as an ordinary prop.
    ApiHelper::StartRedeemCode("999;999;2101", "4242;1301;3", Answer());
    EXPECT_THAT(Shown(), ElementsAre("= 10", "+3 of 2101", "= 0"));
    EXPECT_EQ(User().mCocks.size(), 2u);
}

}  // namespace
}  // namespace gf
