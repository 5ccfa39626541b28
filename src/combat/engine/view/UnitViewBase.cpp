/*
 * Builds a battle unit from the fields set on its scene node, then stands in for it in the scene.
 * Start leads to InitUnit, which creates the entity, links the two through a UnitViewComponent and
 * announces the unit to the battle. Later calls come back through that component to move, turn or
 * remodel the node.
 */
#include "combat/engine/view/UnitViewBase.h"

#include "combat/engine/BattleContext.h"
#include "combat/engine/GameFunction.h"
#include "combat/engine/data/UnitDataObject.h"
#include "combat/engine/units/AttributeComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "combat/engine/view/UnitViewComponent.h"

namespace gf::Brav::Combat {

void UnitViewBase::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    GF_FIELDS(fields, mUnitData, mModelRoot, mGroupType, mLevel, mIsSelf, mLeftTime, mAttributeModifyList);
}

void UnitViewBase::InitUnit() {
    // Checked before the entity exists, so a failure leaves no half-built unit in the battle.
    if (!mUnitData) throw std::logic_error(GetNode().Path() + " has no mUnitData");
    auto& unit = Entity::Create<UnitEntity>(mUnitData);
    mUnitEntity = &unit;
    unit.mUnitViewComponent = &unit.AddComponent<UnitViewComponent>(*this);
    unit.mGroupType = mGroupType;
    unit.mLevel = mLevel;
    unit.mParentUnit = mParentUnit.Get();
    unit.mLeftTime = mLeftTime;
    // Applied after creation, so a listed attribute overrides whatever value the new unit had.
    for (const AttributeValue& attribute : mAttributeModifyList)
        unit.mAttributeComponent->Set(attribute.AttributeType, attribute.Value);

    BattleContext& battle = unit.Battle();
    battle.AddUnitEntity(unit);
    if (mIsSelf) battle.mPlayerUnit = &unit;
    // The hooks run from the inside out: the view's own setup, then the late start if the battle
    // is running, then the listeners, who thus meet a finished unit.
    OnInitAfter();
    if (battle.mIsRunning()) OnGameStart();
    battle.OnUnitInitAfter.Raise(unit);
}

void UnitViewBase::UpdateMode(const Node& model, float scale) {
    // Destruction is deferred, and searches under the root must not find the old model meanwhile.
    for (const Ref<Node>& old : mModelRoot->Children()) {
        // Hidden and detached at once, so that the new model becomes the root's first child.
        old->SetActive(false);
        old->SetParent(nullptr);
        old->Destroy();
    }
    const Ref<Node> node = Instantiate(model, mModelRoot);
    node->SetLocalPosition(Vec3(0));
    node->SetEulerAngles(Vec3(0));
    node->SetLocalScale(scale);
}

Vec3 UnitViewBase::GetPosition() const {
    return GameFunction::ConvertViewToLogicPosition(GetNode().WorldPosition());
}

float UnitViewBase::GetRotation() const {
    return MathHelper::GetRotation(GetNode());
}

void UnitViewBase::SetRotation(float angle) {
    // A locked animation also locks the facing. Before InitUnit there is no unit to ask, and the
    // turn goes through.
    if (!mUnitEntity || !mUnitEntity->mIsLockAnimation()) MathHelper::SetRotation(GetNode(), angle);
}

}  // namespace gf::Brav::Combat
