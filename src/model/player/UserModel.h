#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/BinaryForm.h"
#include "framework/core/MessageManager.h"
#include "model/DataModel.h"

namespace gf {

struct Static_Achievement_t;

// The player's whole progress. Screens read its fields directly and change them through ApiHelper.
//
// The mutators apply a change without asking whether it is allowed, and mark the state for the next save. Those that
// name a rooster, job or record do nothing when it is missing.
class UserModel : public DataModel, public IMessageHandler {
public:
    // As a level limit: none.
    static constexpr int kNoLevelLimit = -1;
    // In a task table, the condition that every event meets.
    static constexpr int kAnyCondition = -1;
    // The item that is never stored: each one turns into the next item of the looping draw sequence.
    static constexpr int kRandomDrawID = 7201;
    static constexpr size_t kDispatchTeamSize = 3;
    static constexpr size_t kPvpTeamSize = 3;

    // The first call loads the save or makes a new player, and needs the tables and the clock.
    static UserModel& Instance();
    static bool IsLoaded();

    // Reading.

    // The stage key of the first level not yet won.
    int GetStageKey() const;
    // Null for a rooster that the player does not own.
    std::shared_ptr<MyCockInfo> FindCock(int64_t cockUID) const;
    int GetPropsCount(int propsID) const;
    int GetStatueCount(int64_t statueID) const;
    // The training slot that holds the rooster.
    std::optional<int> FindTrainSlot(int64_t cockUID) const;
    // Null for an empty chest slot.
    const PvpRewardBoxInfo* FindPvpRewardBox(int slotID) const;
    // The points of the daily tasks finished today.
    int GetDailyTaskPoints() const;
    // The rank that the PvP score reaches.
    int GetPvpLevel() const;
    bool IsGuideGroupFinished(int groupID) const;
    // An id that no owned rooster and no breeding job has.
    int64_t GenerateUnusedId() const;

    // The save.

    void Describe(Fields& fields);
    static std::unique_ptr<UserModel> Load();
    void LoadInitData();
    // Whether the state holds changes that belong on disk. Nothing does until the opening tutorial is finished.
    bool IsSaveDue() const;
    // Writes and flushes the state when a save is due. After a failure it stays due.
    void SaveData();
    // After a grant that cannot be repeated: the state goes to disk at the end of this frame, the grant together with
    // what marks it used.
    void MarkGranted();
    // Whether a grant is waiting for its flush; the question clears it.
    bool TakeFlushDue() { return std::exchange(mIsFlushDue, false); }

    // Start-up and the day change.

    // Joins the message bus, repairs the state, applies the daily rules and catches up with the time away.
    void Init();
    void MessageCallbackHandler(std::string_view route) override;
    void CheckSafeData();
    void CheckPvpData();
    // Sets the end of the PvP season if it is not known yet, which takes a valid clock.
    void CheckPvpOverTime();
    void CheckShopData();
    void InitShopItem();
    void RefreshNextDayData();
    void ClearDailyTask();
    // Draws new offers.
    void RefreshShop();
    int GetMyPvpInitScore() const;

    // Time. Each ...DownTime moves one kind of countdown on by a second.

    void AdsDownTime();
    void PhysicalPowerDownTime();
    void MatingDownTime();
    void TrainDownTime();
    void AuctionDownTime();
    void SlingShotDownTime();
    void DispatchCockDownTime();
    void CatchEnergyDownTime();
    void PvpRewardBoxDownTime();
    void PvpChallengeTicketDownTime();
    void WeatherDownTime();
    void UpdateReflashTime();
    // Settles all the time since the last tick at once.
    void UpdateOffLineData();
    // Shows the gift box again once its hidden time is over.
    void RefreshAdsBoxStatus();
    void ReceiveAdsReward(int type);

    // Resources.

    void AddUserExp(int exp);
    void UpdatePhysicalPower(int64_t change);
    void UpdateGold(int64_t change);
    void UpdateDiamond(int64_t change);
    // Gold and diamonds are handed to the rule book; the random-draw item turns into what it draws.
    void UpdateProps(int propsID, int64_t count);
    void UpdateCatchEnergy(int64_t change);
    void ReceiveCockStatue(int64_t statueID, int count);
    void SellCockStatue(int64_t statueID, int count);
    void SetUserNickName(const std::string& nickName);

    // Roosters.

    // A rooster whose UID is 0 or already taken is given a new one.
    void GainCock(const std::shared_ptr<MyCockInfo>& cock, GainCockPath path);
    // Also frees its training slot.
    void RemoveMyCock(int64_t cockUID);
    void SellCock(int64_t cockUID);
    void AddCockExp(int64_t cockUID, float exp, int limitLevel = kNoLevelLimit);
    void CockUpLevel(int64_t cockUID, int levels);
    void CockUpPropertyGrow(int64_t cockUID, CockPropertyType property, int value);
    void LockCock(int64_t cockUID, bool isLocked);
    void StrengthenCock(int64_t cockUID);
    // Replaces the talent of the same name, or makes room when the rooster has no place left.
    void StrengthenCockTalent(int64_t cockUID, const std::string& talentID, int star);

    // Buildings and slots.

    void UnlockCockSlot();
    void UnlockMatingSlot();
    void UnlockTarinSlot();
    void UpgradeLevelCatch();
    void UpgradeLevelMating();
    void UpgradeLevelTrain();
    void UpgradeLevelSling();

    // Campaign and tutorial.

    void StartBattle(int groupID, int levelID);
    void PassGameLevel(int64_t cockUID, int groupID, int levelID);
    void LockCockOnGamelevel(int64_t cockUID, int groupID, int levelID);
    void UnLockCockOnGamelevel();
    void UpdateGuide(int groupID, int index);
    void AddFinishedGuideGroupID(int groupID);

    // Timed jobs.

    // Returns the job id.
    int64_t AddMatingCock(int64_t fatherUID, int64_t motherUID, int index, bool isHasGuide);
    void RemoveMatingCock(int64_t matingID);
    // Removes the job and both parents.
    void CompleteMatingCock(int64_t matingID);
    void SkipMatingDoweTime(int64_t matingID);
    void StartAddSpeed();
    void PutOnTrainCock(int index, int64_t cockUID);
    void ReceiveTrainCockExp(int64_t cockUID);
    void PutOffTrainCock(int64_t cockUID);
    void StartMakeSlingShot(int slingShotID);
    void ReceiveMakeSlingShot(int slingShotID);
    void QuicklyCompleteSling();
    void StartDispatch(int id, const std::vector<int64_t>& cocks);
    void EndDispatch(int id);
    void QuicklyDispatch(int id);

    // Auction houses and the shop.

    // `isFixed`, the tutorial's auction, starts no cooldown.
    void StartAuction(int auctionID, bool isFixed);
    void SetAuctionCoolTime(int auctionID);
    void RefreshAuctionCoolTime(int auctionID);
    void BuyProps(int shopID, int groupCount);
    // Gives one offer the deepest discount.
    void RefreshShop(int layer, int propsID);

    // Daily and event records.

    void UpdateSignIn();
    void RefreshBeautyInfo(int times, int duringIndex);
    void StartPlaySheep();
    void PassLevelSheep();
    void UpdateLotteryRollNumber(int number);
    void EndLottery(int rewardType);
    void CommitLotteryRewardAddress();
    void OpenFiveStar();
    void ShowFiveStar();
    void RefreshPvpPropageanda(bool isOpened);
    void OpenComboCock();
    void ChangeWeather(bool isRepeatAllowed);

    // PvP.

    void SetPvpMyOnWarCocks(const std::vector<int64_t>& cockUIDs);
    void RefreshPvpFightStatus(bool isFighting);
    void RefreshPvpChallengeTicket(int64_t change);
    // Counts a win; every third one earns a chest.
    void RefreshPvpWinTimes();
    void AddPvpRewardBox();
    void UnlockPvpRewardBox(int slotID);
    void OpenPvpRewardBox(int slotID);
    void RefreshPvpScore(bool isWin);
    void RefreshPvpLevelReward(int levelID);
    void ReceivePvpLevelReward(int levelID);

    // Task progress, fed by GameFunction::ExecTaskEvent. ByTimes adds to the progress, ByCount replaces it.

    void UpdateDailyTask(TaskType type);
    void ReceiveDialyTaskReward(int rewardIndex);
    void CheckGuideTaskByTimes(TaskType type, int condition, int64_t times);
    void CheckGuideTaskByCount(TaskType type, int condition, int64_t number);
    void CheckGuideTaskByGamelevel(TaskType type, int stageKey);
    // Moves the main quest on to its next task.
    void ReceiveGuideTaskReward(int taskID);
    void CheckAchievementTaskByTimes(TaskType type, int condition, int64_t times);
    void AddAchievementProgress(const Static_Achievement_t& achievement, int64_t times);
    void CheckAchevementTaskByCount(TaskType type, int condition, int64_t number);
    void CheckAchievementTaskByGamelevel(TaskType type, int stageKey);

    // Atlas counters, by species.

    void UpdateSampleCockByGain(int cockID, GainCockPath path);
    void UpdateSampleTaskByCatch(int cockID);
    void UpdateSampleTaskByMating(int cockID);
    void UpdateSampleTaskByDispath(int cockID);
    void UpdateSampleTaskByCombo(int cockID);

    bool mDataIsChanged = false;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void GainNewTalent(int64_t cockUID);
    void SetBattleTimeScale(int timeScale);
    void CancleMakeSlingShot(int slingShotID);

    // Seams for the tests: nothing in the game calls these.
    // Drops the instance without saving it, as the end of the process does.
    static void Unload();

private:
    void MarkChanged() { mDataIsChanged = true; }
    bool mIsFlushDue = false;
    // Where a save that this build cannot fully use was kept, or empty.
    std::string mNotUnderstoodCopy;
    // The atlas or achievement bonus may have changed.
    void ClearAllRealData();

    void GiveStarterCock();
    void InitGuideTaskInfo();
    // Keeps aside a save that holds what this build cannot use, before anything of it is changed.
    void KeepIfNotUnderstood(const BinaryForm::UnknownFields& unknownFields);
    void ShelveUnknownSpecies();
    void RemoveOrphans();
    void RestoreDispatchSpecies();
    void EndBrokenDispatches();
    void ResetPvpStanding();
    // Of those roosters that are still owned.
    std::vector<int> GetSpeciesOf(const std::vector<int64_t>& cockUIDs) const;

    void EndAdsBox();
    void CatchUpAdsBox(int64_t seconds);
    void CatchUpPhysicalPower(int64_t seconds);
    void CatchUpSlingShots(int64_t seconds);
    void CatchUpCatchEnergy(int64_t seconds);
    void CatchUpPvpTickets(int64_t seconds);
    void CatchUpWeather(int64_t seconds);
    void AdvanceMating(int64_t seconds);
    void AdvanceTraining(int64_t seconds);
    void AdvanceDispatches(int64_t seconds);
    void AdvancePvpRewardBox(int64_t seconds);

    void AdvanceCampaign();
    void CheckOpenFiveStarByGainCock(const Static_Cock_t& gained);
    void CheckOpenFiveStarByPassLevel(int64_t cockUID);
    void SetAchievementProgress(const Static_Achievement_t& achievement, int64_t progress);
    void CountSampleTask(int cockID, int SampleCockInfo::*counter);
};

}  // namespace gf
