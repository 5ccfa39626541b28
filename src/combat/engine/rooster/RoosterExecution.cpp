/*
 * Gives rooster actions and skills their view, config, opponent and delayed sounds. View and
 * opponent are looked up anew on each call, so a long execution doesn't hold on to one that has
 * gone.
 */
#include "combat/engine/rooster/RoosterExecution.h"

#include <cmath>

#include "combat/engine/BattleContext.h"
#include "combat/engine/rooster/CustomGameUnitView.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/audio/Sound.h"
#include "framework/core/AudioManager.h"

namespace gf::Brav::Combat {

Ref<CustomGameUnitView> RoosterExecution::mGameUnitView() const {
    return ViewOf(*mExecutor);
}

const BattleConfigData& RoosterExecution::mConfigData() const {
    return Battle().Config();
}

UnitEntity* RoosterExecution::Target() const {
    return IsVaild(mExecutor->Target()) ? mExecutor->Target() : nullptr;
}

float RoosterExecution::GetTargetDest(float x) const {
    const UnitEntity* target = Target();
    // Only the horizontal distance counts; kFar makes a range check fail without a separate test.
    return target && !target->mIsImmuneDamage() ? std::abs(x - target->mPosition().x) : kFar;
}

void RoosterExecution::PlaySoundAfter(const Sound& sound, float delay) {
    // The sound is captured by value, since the caller's reference may be gone when the timer
    // fires.
    if (sound) StartSchedulerOnce([sound] { AudioManager::PlaySound(sound); }, delay);
}

}  // namespace gf::Brav::Combat
