/*
 * Spaces out the events an extension handles: a handled event starts a countdown that the per-tick
 * update runs down, and events that arrive meanwhile are dropped, not queued.
 */
#include "combat/engine/talents/BuffExpandAbilityEntity.h"

#include "engine/core/Log.h"

namespace gf::Brav::Combat {

void BuffExpandAbilityEntity::Update(float dt) {
    AbilityEntity::Update(dt);
    if (mTriggerIntervalTime > 0) mTriggerIntervalTime -= dt;
}

void BuffExpandAbilityEntity::EventHandler(EventTriggerType eventType) {
    if (mTriggerIntervalTime > 0 || mIsHandlingEvent) return;
    mIsHandlingEvent = true;
    Guarded("combat: ", [&] { ExecEventHandler(eventType); });
    mIsHandlingEvent = false;
    mTriggerIntervalTime = mQuietTime;
}

}  // namespace gf::Brav::Combat
