#pragma once

#include "combat/engine/abilities/BuffAbilityEntity.h"

namespace gf::Brav::Combat {

// An extension of a buff. It lives as long as the buff does, as the buff's sibling under the unit.
class BuffExpandAbilityEntity : public AbilityEntity, public IEventHandler {
public:
    void ActivateAbility() override { mLevel = mBuffAbility.mLevel; }
    void Update(float dt) override;
    // Ignores events during the quiet time after the last one, and those that its own handling raises.
    void EventHandler(EventTriggerType eventType) final;

protected:
    BuffExpandAbilityEntity(BuffAbilityEntity& buff, const BuffExpandAbilityConfigBase& config)
        : AbilityEntity(buff.mOwnerUnit), mBuffAbility(buff), mQuietTime(config.mTriggerIntervalTime) {}

    virtual void ExecEventHandler(EventTriggerType eventType) = 0;

    BuffAbilityEntity& mBuffAbility;
    int mLevel = 1;

private:
    const float mQuietTime;
    float mTriggerIntervalTime = 0;
    bool mIsHandlingEvent = false;
};

}  // namespace gf::Brav::Combat
