/*
 * Prepares a newly made effect: InitEffect stores its config and units, then sets scale,
 * mirroring, orientation and playback speed. The speed is read from the battle at that moment, so
 * a later change reaches the effect only through another call of SetPlaybackSpeed.
 */
#include "combat/engine/effects/EffectBase.h"

#include "combat/engine/BattleContext.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "engine/render/Particles.h"
#include "framework/util/MathHelper.h"

namespace gf::Brav::Combat {

void SetPlaybackSpeed(const Node& node, float speed) {
    for (const auto& animator : node.GetComponentsInChildren<Animator>()) animator->SetSpeed(speed);
    for (const auto& particles : node.GetComponentsInChildren<Particles>()) particles->SetPlaybackSpeed(speed);
}

void EffectBase::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    GF_FIELDS(fields, mIs2D);
}

void EffectBase::InitEffect(const EffectConfig& effectConfig, UnitEntity& creatorUnit, UnitEntity* targetUnit,
                            Vec3 targetPosition) {
    mEffectConfig = effectConfig;
    mCreatorUnit = &creatorUnit;
    mTargetUnit = targetUnit;
    mTargetPosition = targetPosition;

    Node& node = GetNode();
    Vec3 scale = effectConfig.Scale > 0 ? Vec3(effectConfig.Scale) : node.LocalScale();
    // A creator of the own team mirrors Backward pictures, any other creator Froward ones; None
    // matches neither. Mirroring flips x alone: a Scale of 2 ends as (-2, 2, 2).
    const auto mirrored = creatorUnit.IsSelfTeam() ? EffectDirectionType::Backward : EffectDirectionType::Froward;
    if (effectConfig.EffectDirection == mirrored) scale.x = -scale.x;
    node.SetLocalScale(scale);
    if (mIs2D) MathHelper::Fix2DRotation(node);
    SetPlaybackSpeed(node, creatorUnit.Battle().mTimeScale);
}

}  // namespace gf::Brav::Combat
