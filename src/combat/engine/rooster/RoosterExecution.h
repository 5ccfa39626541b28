#pragma once

#include "combat/engine/core/ExecutionEntity.h"
#include "engine/core/Object.h"

namespace gf {
class Sound;
}

namespace gf::Brav::Combat {

class BattleConfigData;
class CustomGameUnitView;

// An execution whose executor is a rooster, with what actions and skills keep asking for.
class RoosterExecution : public ExecutionEntity {
protected:
    // Further than any range reaches.
    static constexpr float kFar = 9.223372e18f;

    // The executor's view. Test it in a teardown: it may be gone by then.
    Ref<CustomGameUnitView> mGameUnitView() const;
    const BattleConfigData& mConfigData() const;
    // The executor's opponent as of now; null when there is none.
    UnitEntity* Target() const;
    // From `x` to the opponent; kFar when there is none or it is immune.
    float GetTargetDest(float x) const;
    // Plays `sound`, if there is one, unless this execution ends first.
    void PlaySoundAfter(const Sound& sound, float delay);
};

}  // namespace gf::Brav::Combat
