#pragma once

#include "combat/engine/CombatTypes.h"
#include "combat/engine/core/Entity.h"
#include "combat/engine/data/AttributeRecords.h"
#include "framework/core/CustomBehaviour.h"

namespace gf::Brav::Combat {

class UnitEntity;
struct UnitDataObject;

// The scene side of a unit. It makes its unit when it starts, so whoever instantiates it can first set its fields,
// and it is destroyed with that unit.
class UnitViewBase : public CustomBehaviour {
public:
    void Describe(Fields& fields) override;

    // When the battle starts, or at once for a unit that joins a running one.
    virtual void OnGameStart() {}
    // Replaces the model.
    virtual void UpdateMode(const Node& model, float scale);

    // With z = 0.
    Vec3 GetPosition() const;
    void SetPosition(Vec3 position) { GetNode().SetWorldPosition(position); }
    virtual void MovePosition(Vec3 position) { SetPosition(position); }
    virtual float GetRaduis() const { return 1; }
    // The model's mount point, or else the view's own node.
    virtual Ref<Node> GetPointObject(ViewPointType /*type*/) const { return &GetNode(); }

    // For a model that is animated by AnimationType. A rooster has named poses instead.
    virtual void PlayAnimation(AnimationType /*type*/, float /*speed*/) {}
    virtual void SetAnimationSpeed(float /*speed*/) {}
    virtual float GetAnimTotalTime(AnimationType /*type*/) const { return 0; }
    virtual float GetAnimKeyPointTime(AnimationType /*type*/) const { return 0; }
    virtual float GetAnimKeyPointLeftTime(AnimationType /*type*/) const { return 0; }
    virtual void SetVisiable(bool /*show*/) {}

    virtual void OnDead() {}
    virtual void OnDelete() {}

    // Empty until the view has started.
    EntityRef<UnitEntity> mUnitEntity;
    std::shared_ptr<const UnitDataObject> mUnitData;
    // Its first child is the model.
    Ref<Node> mModelRoot;

    // Handed to the unit.
    GroupType mGroupType = GroupType::None;
    int mLevel = 0;
    // The unit becomes the player's.
    bool mIsSelf = false;
    float mLeftTime = -1;
    std::vector<AttributeValue> mAttributeModifyList;
    EntityRef<UnitEntity> mParentUnit;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // About the vertical axis.
    float GetRotation() const;
    void SetRotation(float angle);

protected:
    void Start() override { InitUnit(); }
    virtual void InitUnit();
    // The unit exists and is on its team.
    virtual void OnInitAfter() {}
};

}  // namespace gf::Brav::Combat
