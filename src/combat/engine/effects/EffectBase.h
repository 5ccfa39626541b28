#pragma once

#include "combat/engine/core/Entity.h"
#include "combat/engine/effects/EffectConfig.h"
#include "framework/core/CustomBehaviour.h"

namespace gf::Brav::Combat {

class UnitEntity;

// Sets the speed of every animator and particle source at or below `node`.
void SetPlaybackSpeed(const Node& node, float speed);

// Sits on the root of every effect template.
class EffectBase : public CustomBehaviour {
public:
    void Describe(Fields& fields) override;

    // Scales and mirrors the effect, and sets its animations to the battle's speed as it is now.
    virtual void InitEffect(const EffectConfig& effectConfig, UnitEntity& creatorUnit, UnitEntity* targetUnit,
                            Vec3 targetPosition);
    virtual void Remove() { GetNode().Destroy(); }

protected:
    // Lays the effect flat, which seen from the side is edge-on.
    bool mIs2D = false;
    EffectConfig mEffectConfig;
    EntityRef<UnitEntity> mCreatorUnit;
    EntityRef<UnitEntity> mTargetUnit;
    Vec3 mTargetPosition;
};

class EffectNormal : public EffectBase {};

}  // namespace gf::Brav::Combat
