/*
 * Counts a job's seconds down on screen, faster while a speed-up is running.
 */
#include "care/breeding/MatingCountdown.h"

#include "engine/core/Time.h"
#include "model/player/UserModel.h"
#include "tables/StaticConfig.h"

namespace gf {

bool MatingCountdown::Step() {
    if (IsOver()) return false;
    const bool isSpedUp = UserModel::Instance().mMatingAddSpeedDownTime > 0;
    const float speed = isSpedUp ? StaticDataInterface::Configs.GetFloatDataById("MatingAddSpeedValue") : 1;
    mInterval += Time::Delta();
    // At speed 2 a step is due every 0.5 seconds, so the countdown loses two seconds in each real
    // one.
    if (mInterval < 1 / speed) return false;
    mInterval = 0;
    --mDownTimeValue;
    return true;
}

}  // namespace gf
