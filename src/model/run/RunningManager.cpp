#include "model/run/RunningManager.h"

#include "model/clock/WorldTimeManager.h"
#include "model/player/UserModel.h"

namespace gf {
namespace {

// A longer silence, be it an ad, a suspended process or an invalid clock, is settled like time spent offline.
constexpr int64_t kLongestTickGapMs = 5000;

}  // namespace

void RunningManager::Awake() {
    Instance = this;
    GetNode().KeepAcrossScenes();
}

void RunningManager::Init() {
    StartScheduler([this] { Tick(); }, 1, -1);
}

void RunningManager::Tick() {
    if (!WorldTimeManager::Instance->IsWorldTimeSafe()) return;
    UserModel& user = UserModel::Instance();
    user.CheckPvpOverTime();
    if (WorldTimeManager::Instance->TimestampNow() - user.mLastReflashTime > kLongestTickGapMs)
        return user.UpdateOffLineData();

    user.AdsDownTime();
    user.PhysicalPowerDownTime();
    user.MatingDownTime();
    user.TrainDownTime();
    user.AuctionDownTime();
    user.SlingShotDownTime();
    user.DispatchCockDownTime();
    user.CatchEnergyDownTime();
    user.PvpRewardBoxDownTime();
    user.PvpChallengeTicketDownTime();
    user.WeatherDownTime();
    user.UpdateReflashTime();
}

}  // namespace gf
