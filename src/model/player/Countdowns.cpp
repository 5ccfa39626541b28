// Time passes in two ways: second by second while the game runs, and in one step for any longer gap.

#include <algorithm>

#include "model/clock/WorldTimeManager.h"
#include "model/formulas/Eligibility.h"
#include "model/player/StateSupport.h"
#include "model/run/RunningManager.h"
#include "tables/auction/StaticAuctionShop.h"

namespace gf {

using namespace state;

namespace {

template <class Seconds>
void RunDown(Seconds& countdown, int64_t seconds) {
    if (countdown > 0) countdown = static_cast<Seconds>(std::max<int64_t>(countdown - seconds, 0));
}

// Refills a stock over a gap that outlasts its countdown. The new countdown is the time already spent in the running
// interval rather than the time left, so the next point may come early. A countdown that ran on below zero while the
// stock was full counts as time already spent, so stamina left full and then spent comes back at once.
void Regenerate(int64_t& stock, int64_t& countdown, int64_t seconds, int64_t interval, int64_t maximum) {
    interval = std::max<int64_t>(interval, 1);
    // Wide enough for any numbers that a damaged save holds.
    using Wide = __int128;
    const Wide rest = Wide{seconds} - countdown;
    const Wide refilled = stock + rest / interval + 1;
    stock = static_cast<int64_t>(std::max<Wide>(std::min<Wide>(refilled, maximum), 0));
    countdown = static_cast<int64_t>(rest % interval);
}

// One second of a stock whose countdown stands still while it is full. Returns whether anything changed.
bool TickStock(int64_t& stock, int64_t& countdown, int64_t interval, int64_t maximum) {
    if (stock >= maximum) return false;
    if (--countdown <= 0) {
        stock = std::max<int64_t>(stock + 1, 0);
        countdown = interval;
    }
    return true;
}

void FinishOneSlingShot(SlingShotInfo& queue) {
    ++queue.completeCount;
    queue.downTime = CraftTime(queue.ID);
}

}  // namespace

void UserModel::UpdateReflashTime() {
    mLastReflashTime = WorldTimeManager::Instance->TimestampNow();
    MarkChanged();
}

void UserModel::UpdateOffLineData() {
    if (!WorldTimeManager::Instance->IsWorldTimeSafe()) return;
    // A damaged save's mark can be any number: one before 1970 counts from then, so that the gap cannot overflow.
    const int64_t now = WorldTimeManager::Instance->TimestampNow();
    const int64_t seconds = (now - std::clamp(mLastReflashTime, int64_t{0}, now)) / 1000;
    if (seconds < 1) return;

    CatchUpAdsBox(seconds);
    CatchUpPhysicalPower(seconds);
    AdvanceMating(seconds);
    AdvanceTraining(seconds);
    CatchUpSlingShots(seconds);
    AdvanceDispatches(seconds);
    CatchUpCatchEnergy(seconds);
    ForEachValue(mAuctionItemInfos, [seconds](AuctionItemInfo& house) { RunDown(house.coolTime, seconds); });
    AdvancePvpRewardBox(seconds);
    CatchUpPvpTickets(seconds);
    CatchUpWeather(seconds);
    UpdateReflashTime();
}

void UserModel::AdsDownTime() {
    if (mAdsBoxStatus == AdsBoxStatus::Hide) {
        RunDown(mAdsBoxDownTime, 1);
    } else if (--mAdsBoxDownTime <= 0) {
        RunningManager::Instance->IsOpenAdsBox = false;
        EndAdsBox();
    }
    MarkChanged();
}

void UserModel::EndAdsBox() {
    ++mAdsBoxNumber;
    mAdsBoxStatus = AdsBoxStatus::Hide;
    mAdsBoxDownTime = Setting("AdsDownTime");
}

void UserModel::CatchUpAdsBox(int64_t seconds) {
    if (mAdsBoxStatus == AdsBoxStatus::Appear && mAdsBoxDownTime < seconds) {
        mAdsBoxStatus = AdsBoxStatus::Hide;
        mAdsBoxDownTime = std::max<int64_t>(Setting("AdsDownTime") - (seconds - mAdsBoxDownTime), 0);
    } else {
        RunDown(mAdsBoxDownTime, seconds);
    }
}

void UserModel::RefreshAdsBoxStatus() {
    if (mAdsBoxStatus != AdsBoxStatus::Hide || mAdsBoxDownTime > 0) return;
    RunningManager::Instance->IsOpenAdsBox = false;
    mAdsBoxStatus = AdsBoxStatus::Appear;
    mAdsBoxDownTime = Setting("AdsStayTime");
    MarkChanged();
}

void UserModel::ReceiveAdsReward(int /*type*/) {
    EndAdsBox();
    ++mAdsBoxReceiveTimes;
    MarkChanged();
}

// The countdown runs on below zero while the stamina is full, so the first point spent comes straight back.
void UserModel::PhysicalPowerDownTime() {
    if (--mPhysicalPowerDownTime <= 0) {
        if (mPhysicalPower >= Setting("StartPhysicalPower")) return;
        ++mPhysicalPower;
        mPhysicalPowerDownTime = Setting("RecoverPhysicalPowerInterval");
        Emit(Constant::MSG_UPDATE_PHYSCAL_POWER);
    }
    MarkChanged();
}

void UserModel::CatchUpPhysicalPower(int64_t seconds) {
    if (seconds < mPhysicalPowerDownTime) return RunDown(mPhysicalPowerDownTime, seconds);
    Regenerate(mPhysicalPower, mPhysicalPowerDownTime, seconds, Setting("RecoverPhysicalPowerInterval"),
               Setting("StartPhysicalPower"));
    Emit(Constant::MSG_UPDATE_PHYSCAL_POWER);
}

void UserModel::MatingDownTime() {
    AdvanceMating(1);
}

void UserModel::AdvanceMating(int64_t seconds) {
    const int64_t boosted = std::clamp<int64_t>(mMatingAddSpeedDownTime, 0, seconds);
    const int64_t effective = boosted * Setting("MatingAddSpeedValue") + (seconds - boosted);
    RunDown(mMatingAddSpeedDownTime, seconds);
    ForEachValue(mMatingCocks, [effective](MatingCockInfo& job) { RunDown(job.downTime, effective); });
    MarkChanged();
}

void UserModel::TrainDownTime() {
    AdvanceTraining(1);
}

void UserModel::AdvanceTraining(int64_t seconds) {
    ForEachValue(mTrainCocks, [seconds](TrainCockInfo& slot) { slot.normalSpeedTime += seconds; });
    if (!mTrainCocks.empty()) MarkChanged();
}

void UserModel::AuctionDownTime() {
    ForEachValue(mAuctionItemInfos, [](AuctionItemInfo& house) {
        const auto* row = StaticDataInterface::AuctionShop.GetAuction(house.ID);
        if (row && GameFunction::IsOpenFunction(row->UnlockedLevel)) RunDown(house.coolTime, 1);
    });
    MarkChanged();
}

// The workshop makes one slingshot at a time, queue after queue.
void UserModel::SlingShotDownTime() {
    SlingShotInfo* queue = FindFirstValue(mSlingShotInfos, std::mem_fn(&SlingShotInfo::IsWorking));
    if (queue && --queue->downTime <= 0) FinishOneSlingShot(*queue);
    MarkChanged();
}

void UserModel::CatchUpSlingShots(int64_t seconds) {
    while (SlingShotInfo* queue = FindFirstValue(mSlingShotInfos, std::mem_fn(&SlingShotInfo::IsWorking))) {
        if (seconds < queue->downTime) return RunDown(queue->downTime, seconds);
        seconds -= queue->downTime;
        FinishOneSlingShot(*queue);
    }
}

void UserModel::DispatchCockDownTime() {
    AdvanceDispatches(1);
}

void UserModel::AdvanceDispatches(int64_t seconds) {
    ForEachValue(mDispatchInfos, [seconds](DispatchInfos& expedition) { RunDown(expedition.downTime, seconds); });
    MarkChanged();
}

void UserModel::CatchEnergyDownTime() {
    if (TickStock(mCatchEnergy, mCatchEnergyDownTime, Setting("CatchEnergyRecoverDownTime"), Setting("CatchEnergyMax")))
        MarkChanged();
}

void UserModel::CatchUpCatchEnergy(int64_t seconds) {
    if (seconds < mCatchEnergyDownTime) return RunDown(mCatchEnergyDownTime, seconds);
    Regenerate(mCatchEnergy, mCatchEnergyDownTime, seconds, Setting("CatchEnergyRecoverDownTime"),
               Setting("CatchEnergyMax"));
}

void UserModel::PvpRewardBoxDownTime() {
    AdvancePvpRewardBox(1);
}

void UserModel::AdvancePvpRewardBox(int64_t seconds) {
    if (!mPvpInfo) return;
    const auto isUnlocking = [](const auto& box) { return box && box->status == PvpRewardBoxStatus::Unlocking; };
    auto* slot = FindFirstValue(mPvpInfo->pvpRewardBoxInfos, isUnlocking);
    if (!slot || (*slot)->downTime <= 0) return;

    PvpRewardBoxInfo& box = **slot;
    RunDown(box.downTime, seconds);
    if (box.downTime == 0) box.status = PvpRewardBoxStatus::Unlocked;
    MarkChanged();
}

void UserModel::PvpChallengeTicketDownTime() {
    if (mPvpInfo && TickStock(mPvpInfo->pvpChallengeTicketNumber, mPvpInfo->pvpChallengeTicketDownTime,
                              Setting("PvpChallengeTicketDownTime"), Setting("PvpChallengeTicket")))
        MarkChanged();
}

void UserModel::CatchUpPvpTickets(int64_t seconds) {
    const int64_t maximum = Setting("PvpChallengeTicket");
    if (!mPvpInfo || mPvpInfo->pvpChallengeTicketNumber >= maximum) return;
    int64_t& countdown = mPvpInfo->pvpChallengeTicketDownTime;
    if (seconds <= countdown) return RunDown(countdown, seconds);
    Regenerate(mPvpInfo->pvpChallengeTicketNumber, countdown, seconds, Setting("PvpChallengeTicketDownTime"), maximum);
}

void UserModel::WeatherDownTime() {
    if (--mWeatherDownTime < 0) ChangeWeather(true);
    MarkChanged();
}

void UserModel::CatchUpWeather(int64_t seconds) {
    if (seconds < mWeatherDownTime) return RunDown(mWeatherDownTime, seconds);
    ChangeWeather(true);
}

}  // namespace gf
