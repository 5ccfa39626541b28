#pragma once

#include "combat/engine/core/Entity.h"
#include "combat/engine/effects/EffectConfig.h"
#include "engine/core/Math.h"

namespace gf::Brav::Combat {

class EffectBase;
class UnitEntity;

// Owns one effect in the scene and removes it after its time, or when destroyed.
class EffectEntity : public Entity {
public:
    // Null when the config is switched off. An attached effect is a child of `target` and goes with it.
    static EffectEntity* Spawn(const EffectConfig& config, UnitEntity& creator, UnitEntity& target, Vec3 position);
    // The same with `unit` as creator and target, where it stands.
    static EffectEntity* Spawn(const EffectConfig& config, UnitEntity& unit);
    // Under the root, whatever the switch says; null when the config names no template.
    static EffectEntity* SpawnIfSet(const EffectConfig& config, UnitEntity& creator, UnitEntity* target, Vec3 position);

    // A broken config is logged, and the fight goes on.
    void InitEffect(const EffectConfig& config, UnitEntity& creator, UnitEntity* target, Vec3 position);
    void Remove() { Destroy(this); }

    Ref<EffectBase> mEffectObj;

protected:
    void OnDestroy() override;
};

}  // namespace gf::Brav::Combat
