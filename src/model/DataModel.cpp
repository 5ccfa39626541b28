/*
 * Passes the saved members of the player state to a Fields object, grouped by feature. The order
 * of the entries differs from the declarations in places.
 */
#include "model/DataModel.h"

#include "engine/data/Fields.h"

namespace gf {

// A member without an entry here stays out of the save, and renaming one makes its value in
// existing saves read as zero or empty.
void DataModel::Describe(Fields& fields) {
    GF_FIELDS(fields, mLastReflashTime, mUserLevel, mUserExp, mGold, mDiamond, mCockSlotNumber, mPhysicalPower,
              mPhysicalPowerDownTime);
    GF_FIELDS(fields, mAdsBoxNumber, mAdsBoxReceiveTimes, mAdsBoxStatus, mAdsBoxDownTime);
    GF_FIELDS(fields, mPropIndex, mProps);
    GF_FIELDS(fields, mSignInDayIndex, mIsSignIn, mDailyTasks, mDailyTaskRewards);
    GF_FIELDS(fields, mSampleRewardID, mSampleCocks);
    GF_FIELDS(fields, mCatchLevel, mCatchEnergy, mCatchEnergyDownTime);
    GF_FIELDS(fields, mMatintLevel, mMatingSlotNumber, mMatingAddSpeedDownTime, mMatingCocks);
    GF_FIELDS(fields, mTrainLevel, mTrainSlotNumber, mTrainCocks);
    // The first pair of ids and the mFight pair differ when the level last started is not the
    // first one still to be won.
    GF_FIELDS(fields, mGameGroupID, mGameLevelID, mFightGameGroupID, mFightGameLevelID, mCocks, mBattleTimeScale);
    GF_FIELDS(fields, mGuideGroupID, mGuideIndexID, mFinishedGuideGroupList);
    GF_FIELDS(fields, mAuctionItemInfos, mCockStatues, mShopItemInfos, mSlingShotLevel, mSlingShotInfos,
              mDispatchInfos);
    GF_FIELDS(fields, mBeautyTimes, mBeautyDurindex, isBeautyRefresh);
    GF_FIELDS(fields, mAchievementInfos, mOnceGold, mOnceDiamond, mGuideTaskInfo);
    GF_FIELDS(fields, mIsCompleteFiveStar, mIsShowFiveStar, mDayPasslevelTimes, mFirstOnWarGodQuality, mLoginIndex);
    GF_FIELDS(fields, mLottryCount, mLotteryIndex, mIsLotteryed, mLotteryRewardTypes, mIsCommitAddress);
    GF_FIELDS(fields, mIsOpened, mUserID, mNickName, mPvpInfo, mPvpOverTimeSpan, mPvpMyOnWarCocks);
    GF_FIELDS(fields, mIsOpenComboCock, mSheepPlayTimes, mSheepPassLevelTimes, mWeatherType, mWeatherDownTime);
    // Listed although obsolete, since their values are carried along only through this entry.
    GF_FIELDS(fields, mAchievements, mGainCockQualityTimes, mShopInfos, mAuctionInfos, mAdsBoxStayTime);
    // Without mShelvedCocks here, roosters of species unknown to this build would be lost at the
    // next save.
    GF_FIELDS(fields, mUnpaidStageKey, mShelvedCocks);
}

}  // namespace gf
