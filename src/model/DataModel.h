#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/records/Lookup.h"
#include "model/records/Records.h"

namespace gf {

// The saved fields of the player state. Their names are the save format, and one that an older save lacks reads as
// zero or empty. Time stamps are milliseconds of the trusted clock; a ...DownTime is a countdown in seconds.
struct DataModel {
    void Describe(Fields& fields);

    int64_t mLastReflashTime = 0;  // The time of the last tick or catch-up.
    int mUserLevel = 0;
    int mUserExp = 0;
    int64_t mGold = 0;
    int64_t mDiamond = 0;
    int mCockSlotNumber = 0;
    int64_t mPhysicalPower = 0;  // Stamina.
    int64_t mPhysicalPowerDownTime = 0;

    int64_t mAdsBoxNumber = 0;  // Gift boxes taken or expired; its parity picks the picture.
    int64_t mAdsBoxReceiveTimes = 0;
    AdsBoxStatus mAdsBoxStatus = AdsBoxStatus::Appear;
    int64_t mAdsBoxDownTime = 0;

    int mPropIndex = 1;                       // The cursor of the looping draw sequence.
    SerializableDictionary<int, int> mProps;  // Counts by item id; gold and diamonds are not here.

    int mSignInDayIndex = 0;  // The next day to receive, from 1.
    bool mIsSignIn = false;
    SerializableDictionary<TaskType, int> mDailyTasks;
    SerializableDictionary<int, TaskStatus> mDailyTaskRewards;  // The tiers collected today.

    int mSampleRewardID = 0;                                   // Unused.
    SerializableDictionary<int, SampleCockInfo> mSampleCocks;  // The atlas, by species.

    int mCatchLevel = 0;
    int64_t mCatchEnergy = 0;
    int64_t mCatchEnergyDownTime = 0;

    int mMatintLevel = 0;  // Of the breeding house.
    int mMatingSlotNumber = 0;
    int64_t mMatingAddSpeedDownTime = 0;
    SerializableDictionary<int64_t, MatingCockInfo> mMatingCocks;  // By job id.

    int mTrainLevel = 0;
    int mTrainSlotNumber = 0;
    SerializableDictionary<int, TrainCockInfo> mTrainCocks;  // The occupied slots.

    int mGameGroupID = 0;  // The chapter of the first level not yet won.
    int mGameLevelID = 0;
    int mFightGameGroupID = 0;  // The chapter of the level last started.
    int mFightGameLevelID = 0;
    SerializableDictionary<int64_t, std::shared_ptr<MyCockInfo>> mCocks;  // The roster, by UID.
    int mBattleTimeScale = 0;
    int mUnpaidStageKey = 0;  // A first win whose reward is neither paid nor turned down yet, or 0.
    // Roosters of species that this build does not know, as from a newer build's save: out of play, but kept for a
    // build that knows them.
    SerializableDictionary<int64_t, std::shared_ptr<MyCockInfo>> mShelvedCocks;

    int mGuideGroupID = 0;  // The tutorial group in progress; forgotten at every start.
    int mGuideIndexID = 0;
    std::vector<int> mFinishedGuideGroupList;

    SerializableDictionary<int, AuctionItemInfo> mAuctionItemInfos;  // By auction house.
    SerializableDictionary<int64_t, int> mCockStatues;               // Counts by species.
    SerializableDictionary<int, ShopItemInfo> mShopItemInfos;        // By shop row.
    int mSlingShotLevel = 1;
    SerializableDictionary<int, SlingShotInfo> mSlingShotInfos;  // By item id, worked off in order.
    SerializableDictionary<int, DispatchInfos> mDispatchInfos;   // By realm.

    int mBeautyTimes = 0;  // Contests played in the window `mBeautyDurindex`.
    int mBeautyDurindex = 0;
    bool isBeautyRefresh = false;  // Unused.

    SerializableDictionary<int, AchievementTaskInfo> mAchievementInfos;
    int64_t mOnceGold = 0;  // All the gold ever gained.
    int64_t mOnceDiamond = 0;
    std::optional<GuideTaskInfo> mGuideTaskInfo;  // Present after the repair pass.

    bool mIsCompleteFiveStar = false;  // The rating prompt is done for good.
    bool mIsShowFiveStar = false;      // It was shown today.
    int mDayPasslevelTimes = 0;
    bool mFirstOnWarGodQuality = false;  // A god species has won a level.
    int mLoginIndex = 0;                 // Days on which the game was started.

    int mLottryCount = 0;   // Draws earned today.
    int mLotteryIndex = 0;  // Lotteries played in all.
    bool mIsLotteryed = false;
    std::vector<int> mLotteryRewardTypes;
    bool mIsCommitAddress = false;

    bool mIsOpened = false;  // The PvP promotion was shown today.
    std::string mUserID;
    std::string mNickName;
    std::optional<PvpInfo> mPvpInfo;  // Present after the repair pass.
    int64_t mPvpOverTimeSpan = 0;     // When the season ends; 0 while that is not known.
    std::vector<int64_t> mPvpMyOnWarCocks;

    bool mIsOpenComboCock = false;  // A mecha part has dropped.
    int64_t mSheepPlayTimes = 0;    // Tile games started.
    int64_t mSheepPassLevelTimes = 0;
    WeatherType mWeatherType = WeatherType::Fine;
    int64_t mWeatherDownTime = 0;

    // Obsolete, and only carried along.
    SerializableDictionary<int, bool> mAchievements;
    SerializableDictionary<int, int> mGainCockQualityTimes;
    SerializableDictionary<int, int> mShopInfos;
    SerializableDictionary<int, AuctionInfo> mAuctionInfos;
    int64_t mAdsBoxStayTime = 0;
};

}  // namespace gf
