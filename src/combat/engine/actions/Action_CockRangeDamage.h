#pragma once

#include "combat/engine/actions/ActionExecutionEntity.h"
#include "combat/engine/data/Range.h"
#include "engine/audio/Sound.h"

namespace gf::Brav::Combat {

struct BuffDataObject;

// Base of the actions that hurt the opponent without a body contact: area hits and projectiles.
struct HitAction : ActionBase {
    void Describe(Fields& fields) override;
    int RawDamage(const UnitEntity& attacker) const;

    // Shown on the target at a hit.
    EffectConfig mAttackedEffect;
    Vec3 mStartPosition;
    // Raw damage.
    int mDamage = 1;
    // Above 0, the damage is this factor on the attacker's AttackPower instead: an action list does not know who runs
    // it.
    float mDamageRate = 0;
    // Put on the target at a hit. A duration of 0 keeps the buff's own.
    std::shared_ptr<const BuffDataObject> mAddBuffData;
    float mBuffDuration = 0;
    Sound mAudioClip;
    float mAudioDelayTime = 0;
};

// Deals `hit` to the target of the execution's executor: the damage, then the buff, then the effect.
void ExecAttack(const ActionExecutionEntity& execution, const HitAction& hit, AttackType kind, float extraRepelLen);

// One delayed hit on an opponent that stands near mStartPosition.
struct Action_CockRangeDamage : HitAction {
    void Describe(Fields& fields) override;
    ActionExecutionEntity& CreateExecution(const ExecData& execData) const override;

    EffectConfig mAttackPointEffect;
    float mDamageRange = 1;
    float mDamageCheckDelay = 0.2f;
};

// Where one item of a volley goes, ahead of the caster: a fixed distance or a random one.
struct PlacementX {
    void Describe(Fields& fields);
    float DrawOffsetX() const;

    bool mIsFixX = true;
    float mOffsetX = 0;
    Range mOffsetXRange;
};

// One of the area hits of a skill or talent.
struct RangeDamageConfig : PlacementX {
    void Describe(Fields& fields);

    float mDelayTime = 0;
    Sound mAudioClip;
    float mAudioDelayTime = 0;
};

}  // namespace gf::Brav::Combat
