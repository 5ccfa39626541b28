#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/ResultCode.h"
#include "model/records/AuctionItem.h"
#include "model/records/CockInfo.h"
#include "model/records/RewardInfo.h"

namespace gf {

// The rule book: one operation per player action.
//
// An operation checks the request, then either shows why it refuses or changes the player state, and answers
// through its callback before it returns (only PvP matching answers later). Amounts are signed changes: pass a
// negative one to spend. Rooster and job ids are negative numbers; 0 means none.
class ApiHelper {
public:
    ApiHelper() = delete;

    // As a `growProperty` argument: roll the growth values instead of fixing them.
    static constexpr int kRollGrowth = -1;
    // In a reward list, this type stands for a rooster; its count is then the species id.
    static constexpr int kCockRewardType = 999;

    // Resources. `isShowTip` opens the get-more-resources dialog when the player is short.

    static bool GoldIsEnough(int64_t gold, bool isShowTip);
    static void UpdateGold(int64_t gold, const ResultCallback<>& callback = {});
    static bool DiamondIsEnough(int64_t diamond, bool isShowTip);
    static void UpdateDiamond(int64_t diamond, const ResultCallback<>& callback = {});
    static bool PhysicalIsEnough(int64_t physical);
    static void UpdatePhysicalPower(int64_t physical, const ResultCallback<>& callback = {});
    // Unlike the other checks this takes the amount needed, not a signed change, and knows no gold or diamonds.
    static bool PropsIsEnough(int propsID, int64_t count, bool isShowTip);
    static void UpdateProps(int propsID, int count, const ResultCallback<>& callback = {});
    static void AddUserExp(int addExp, const ResultCallback<>& callback = {});
    // Pays the gift box: money for `type` 0, else materials. Answers item ids, counts and a bonus species or 0.
    static void ReceiveAdsReward(
        int type, const ResultCallback<const std::vector<int>&, const std::vector<int>&, int>& callback = {});

    // Roosters.

    // Rolls a rooster of the species and adds it to the roster, full or not. Answers its UID.
    static void ReceiveCatchCock(int cockID, int maxGrowingCount, GainCockPath gainPath, CockKindType cockKindType,
                                 int growProperty, const ResultCallback<int64_t>& callback = {});
    // Rolls a rooster with `maxGrowingCount` properties at full growth; none for an unknown species or level.
    static std::optional<CockInfo> BornCock(int cockID, int maxGrowingCount, int catchLevel, int growProperty);
    static void UnlcokCockSlot(const ResultCallback<>& callback = {});
    // Feeds one item. One that would do nothing, as a slingshot would, is refused and kept.
    static void FeedingCock(int64_t cockUID, int propsID, const ResultCallback<>& callback = {});
    // Feeds as many experience items as the next level takes, or the whole stock when that is less.
    static void FeedOnceUpLevel(int64_t cockUID, int propsID, const ResultCallback<>& callback = {});
    static bool IsCockDispatch(int64_t cockUID);
    static bool IsCockTrain(int64_t cockUID);
    static bool IsCockMating(int64_t cockUID);
    static bool IsCockOnGameLevel(int64_t cockUID);
    // The stage key that the rooster rests on, or 0.
    static int GetCockLockedOnGameLevel(int64_t cockUID);
    // The UID of the rooster that rests on the level, or 0.
    static int64_t GetCockLockedByGameLevel(int gropID, int levelID);
    // A rooster that the player does not own counts as locked.
    static bool IsCockLocked(int64_t cockUID);
    static void LockCock(int64_t cockUID, bool isLocked, const ResultCallback<>& callback = {});
    // Ignores the lock: ask GameFunction::IsCockCanSell first.
    static void SellCock(int64_t cockUId, const ResultCallback<>& callback = {});
    static bool IsIncludeTalent(const std::vector<CockTalentInfo>& talents, const std::string& talentID);
    static void GainNewTalent(CockInfo* cockInfo);

    // Campaign, in the order of a fight.

    static void EntryBattle(int groupID, int levelID, const ResultCallback<>& callback = {});
    static void SetBattleTimeScale(int timeScale, const ResultCallback<>& callback = {});
    static void StartBattle(int64_t cockUid, int groupID, int levelID, const ResultCallback<>& callback = {});
    // `cockUID` is the rooster that rests on the level after a win, or 0.
    static void EndBattle(int64_t cockUID, int groupID, int levelID, bool isWin, const ResultCallback<>& callback = {});
    // A first win left unpaid, as when the game ended on the result panel, as one share. Nothing when none is owed.
    static void PayUnpaidLevelReward();
    // Pays the first win that EndBattle noted, once; any other claim is refused without a word.
    static void ReciveGameLevelReward(int groupID, int levelID, bool isAdsReward,
                                      const ResultCallback<>& callback = {});

    // Catching.

    static bool CatchEnergyIsEnoug(int number);
    static void UpdateCatchEnergy(int costEnergy, const ResultCallback<>& callback = {});
    // Whether the roster has room for `count` more roosters.
    static bool CockSlotIsEnough(int count);
    static void EntryCatch(int catchModel, const ResultCallback<>& callback = {});
    // Hatches an egg that was hit. Answers the rooster's UID, then a dropped mecha part and its count, or 0 and 0.
    static void CatchEgg(int eggID, int slingID, bool isAdsTime, int modle,
                         const ResultCallback<int64_t, int, int>& callback = {});
    static void UpgradeLevelCatch(bool isHasGuide, const ResultCallback<>& callback = {});

    // Breeding.

    // Does not test the pair: ask GameFunction::IsCockCanMating first. Answers the job id.
    static void StartMating(int64_t cockUID1, int64_t cockUID2, int index, bool isHasGuide,
                            const ResultCallback<int64_t>& callback = {});
    static void CancleMating(int64_t matingID, const ResultCallback<>& callback = {});
    static void SkipMatingTime(int64_t matingID, const ResultCallback<>& callback = {});
    static void StartAddSpeed(const ResultCallback<>& callback = {});
    // Replaces both parents by their child. Answers its UID and whether its species is new to the atlas.
    static void CompleteMating(int64_t matingID, const ResultCallback<int64_t, bool>& callback = {});
    // The tutorial's breeding pair: a fixed rooster, then a twin of it. Each returns the new UID, or 0.
    static int64_t ReceiveFirstMatingCock();
    static int64_t ReceiveSecondMatingCock(const MyCockInfo& myCock);
    static void UnlockMatingSlot(const ResultCallback<>& callback = {});
    static void UpgradeMating(const ResultCallback<>& callback = {});

    // Training.

    // Answers the UID of the rooster that left the slot, or 0.
    static void PutOnTrainCock(int index, int64_t cockUID, const ResultCallback<int64_t>& callback = {});
    static void PutOffTrainCock(int index, const ResultCallback<int64_t>& callback = {});
    // Answers the experience paid.
    static void ReceiveTrainCockExp(int64_t cockUID, const ResultCallback<float>& callback = {});
    static void TrainSpeedUp(const ResultCallback<>& callback = {});
    static void UnlockTarinSlot(const ResultCallback<>& callback = {});
    static void UpgradeLevelTrain(const ResultCallback<>& callback = {});

    // Sign-in, tasks and the tutorial's records.

    static void SignIn(const ResultCallback<>& callback = {});
    // `rewardIndex` 0 is gold, 1 diamonds, 2 items.
    static void ReceiveDialyTaskReward(int rewardIndex, const ResultCallback<>& callback = {});
    static void ReceiveGuideTaskReward(int taskID, const ResultCallback<>& callback = {});
    static void RefreshGuide(int groupID, int guideIndx, const ResultCallback<>& callback = {});
    static void AddFinishedGuideGroupID(int groupId, const ResultCallback<>& callback = {});

    // Auction house and beauty contest.

    // `auctionItemInfo` is the player's consignment, which stays theirs until it is sold.
    static void StartAuction(int auctionID, const std::optional<AuctionItem>& auctionItemInfo, bool isHasGuide,
                             const ResultCallback<>& callback = {});
    static void SetAuctionCoolTime(int auctionID);
    static void AuctionBuyOnce(const AuctionItem& auctionItem, int dealPrice);
    // Pays only for a rooster still owned or a statue held at least twice.
    static void AuctionSellCock(const AuctionItem& auctionItem, int dealPrice);
    static void RefreshAuctionCoolTime(int auctionID, const ResultCallback<>& callback = {});
    static void ReceiveCockStatue(int64_t statueID, int count);
    static void CheckBeautyInfo(const ResultCallback<>& callback = {});
    static void EndBeauty(int64_t gold, const ResultCallback<>& callback = {});

    // Shop and slingshot workshop.

    static void BuyProps(int shopID, int groupCount, const ResultCallback<>& callback = {});
    static void RefreshShop(const ResultCallback<>& callback = {});
    static void RefreshShopByGuide();
    static void StartMakeSlingShot(int slingShotID, const ResultCallback<>& callback = {});
    static void ReceiveMakeSlingShot(int slingShotID, const ResultCallback<>& callback = {});
    static void CancleMakeSlingShot(int slingShotID, const ResultCallback<>& callback = {});
    static void QuicklyCompleteSling(const ResultCallback<>& callback = {});
    static void UpgradeLevelSling(const ResultCallback<>& callback = {});

    // Expeditions; `id` is the realm.

    static void StartDispatch(int id, const std::vector<int64_t>& cocks, const ResultCallback<>& callback = {});
    static void CancleDispatch(int id, const ResultCallback<>& callback = {});
    // `rewardDouble` is 1, or 3 after an ad.
    static void CompleteDispatch(int id, int rewardDouble, const ResultCallback<>& callback = {});
    static void QuicklyCompleteDispatch(int id, const ResultCallback<>& callback = {});

    // Lottery, redeem codes and the nickname.

    static void UpdateLotteryRollNumber(int number);
    // Opens a draw, which EndLottery books or AbortLottery gives up. Until then further draws are silently refused.
    static void StartLottery(const ResultCallback<>& callback = {});
    static void EndLottery(int rewardType);
    static void AbortLottery();
    static void CommitLotteryRewardAddress(const ResultCallback<>& callback = {});
    static void StartRedeemCode(const std::string& giftTypes, const std::string& giftCounts,
                                const ResultCallback<>& callback = {});
    static void SetUserNickName(const std::string& nickName, const ResultCallback<>& callback = {});

    // PvP.

    // Answers Done seconds later, once an opponent is ready, and never when the search is cancelled.
    static void StartPvpMatch(const std::vector<int64_t>& cockUids, const ResultCallback<>& callback = {});
    static void CanclePvpMatch(const ResultCallback<>& callback = {});
    static void StartPvpFight(const ResultCallback<>& callback = {});
    // Settles the match that StartPvpFight opened, once; without an open match it is refused without a word.
    static void EndPvpFight(bool isWin, const ResultCallback<>& callback = {});
    static void AddPvpChallengeTicket(const ResultCallback<>& callback = {});
    static void UnlockPvpRewardBox(int slotID, const ResultCallback<>& callback = {});
    // These two answer what was paid; the bundle is empty on a refusal.
    static void OpenPvpRewardBox(int slotID, const ResultCallback<const RewardInfo&>& callback = {});
    static void ReceivePvpLevelReward(int levelID, const ResultCallback<const RewardInfo&>& callback = {});

    // Mecha workbench; `cockID` is the mecha species.

    static bool CockComboPropsIsEnough(int cockID, bool isShowTip);
    static void CostComboCockProps(int cockID);
    static void CommboCock(int64_t oldCockUID, int comboCockID, const ResultCallback<>& callback = {});
    static void StrengthenCock(int cockID, const ResultCallback<>& callback = {});
    static void StrengthenCockTalent(int64_t cockUID, const std::string& talentID, int talentStar,
                                     const ResultCallback<>& callback = {});

    // Tile game and weather.

    static void StartPlaySheep(const ResultCallback<>& callback = {});
    // Answers the UID of the prize rooster.
    static void PassLevelSheep(const ResultCallback<int64_t>& callback = {});
    static void ChangeWeather(const ResultCallback<>& callback = {});
};

}  // namespace gf
