/*
 * Turns an effect config into a scene node and ties that node's life to an entity. The spawning
 * functions choose the parent entity; InitEffect then creates the node, places it and hands it to
 * its EffectBase. Destroying the entity, by timer or otherwise, removes the node through
 * OnDestroy.
 */
#include "combat/engine/effects/EffectEntity.h"

#include "combat/engine/BattleContext.h"
#include "combat/engine/GameFunction.h"
#include "combat/engine/core/MasterEntity.h"
#include "combat/engine/effects/EffectBase.h"
#include "combat/engine/units/UnitEntity.h"
#include "combat/engine/view/UnitViewComponent.h"

namespace gf::Brav::Combat {

namespace {

const Vec3 kInFrontOfUnit{0, 0, -1};

}  // namespace

EffectEntity* EffectEntity::Spawn(const EffectConfig& config, UnitEntity& creator, UnitEntity& target, Vec3 position) {
    if (!config.Enable) return nullptr;
    Entity& parent = config.IsAttachUnit && IsVaild(&target) ? static_cast<Entity&>(target) : creator.World();
    auto& effect = parent.CreateChild<EffectEntity>();
    effect.InitEffect(config, creator, &target, position);
    return &effect;
}

EffectEntity* EffectEntity::Spawn(const EffectConfig& config, UnitEntity& unit) {
    return Spawn(config, unit, unit, unit.mPosition());
}

EffectEntity* EffectEntity::SpawnIfSet(const EffectConfig& config, UnitEntity& creator, UnitEntity* target,
                                       Vec3 position) {
    if (!config.EffectRes) return nullptr;
    auto& effect = creator.World().CreateChild<EffectEntity>();
    effect.InitEffect(config, creator, target, position);
    return &effect;
}

void EffectEntity::InitEffect(const EffectConfig& config, UnitEntity& creator, UnitEntity* target, Vec3 position) {
    // Scheduled before the checks below, so that an entity left without a node by a broken config
    // or a missing mount point is still removed after its time.
    if (config.IsAutoDestory) StartSchedulerOnce([this] { Remove(); }, config.AutoDestoryTime);
    if (!config.EffectRes || !config.EffectRes->GetComponent<EffectBase>()) {
        Log::Error("特效配置错误，检查特效配置: EffectRes needs a template with an EffectBase");
        return;
    }
    // An effect that is not attached stands under the battle root, whichever entity is its parent.
    Ref<Node> parent = Battle().mBattleRoot;
    if (config.IsAttachUnit)
        parent = target ? target->mUnitViewComponent->GetPointObject(config.ViewPointType) : nullptr;
    // The unit to ride on has gone meanwhile.
    if (!parent) return;

    const Ref<Node> node = Instantiate(*config.EffectRes, parent);
    if (config.IsAttachUnit) {
        // Relative to the mount point, so the effect moves along with the unit. The position
        // argument plays no part in this placement.
        node->SetLocalPosition(kInFrontOfUnit);
    } else {
        // The position is in the battle's logical coordinates and must be converted before the
        // scene can use it.
        node->SetWorldPosition(GameFunction::ConvertLogicToViewPosition(position));
    }
    // The template was checked for an EffectBase above, so its copy has one as well.
    mEffectObj = node->GetComponent<EffectBase>();
    mEffectObj->InitEffect(config, creator, target, position);
}

void EffectEntity::OnDestroy() {
    // Empty when InitEffect returned before creating a node.
    if (mEffectObj) mEffectObj->Remove();
}

}  // namespace gf::Brav::Combat
