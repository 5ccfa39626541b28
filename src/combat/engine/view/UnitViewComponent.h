#pragma once

#include "combat/engine/CombatTypes.h"
#include "combat/engine/units/UnitComponent.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace gf {
class Node;
}

namespace gf::Brav::Combat {

class UnitViewBase;

// A unit's link to its view. Every call is safe once the view has gone.
class UnitViewComponent : public UnitComponent {
public:
    explicit UnitViewComponent(UnitViewBase& view);

    // Destroys the view.
    void OnDestroy() override;

    Vec3 GetPosition() const;
    void SetPosition(Vec3 position);
    float GetRaduis() const;
    Ref<Node> GetPointObject(ViewPointType type) const;

    void OnDead();
    void OnDelete();

    const Ref<UnitViewBase> mUnitView;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    float GetAnimKeyPointLeftTime(AnimationType type) const;
    float GetAnimTotalTime(AnimationType type) const;
    void MovePosition(Vec3 position);
    float GetRotation() const;
    void SetRotation(float angle);
    void UpdateMode(const Node& model, float scale);
    void SetVisiable(bool show);
    // Refused while the unit's animation is locked, and for a dead unit unless the type is Dead.
    void PlayAnimation(AnimationType type, float speed);
    void SetAnimationSpeed(float speed);
    float GetAnimKeyPointTime(AnimationType type) const;

private:
    Vec3 mLastPosition;
};

}  // namespace gf::Brav::Combat
