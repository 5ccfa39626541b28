/*
 * Sorts the boxes entering this trigger into units and walls, and remembers the unit bodies so
 * that each physics step can test whether they still overlap and report the exit itself.
 */
#include "combat/engine/kit/CollisionListener.h"

#include "combat/engine/units/UnitEntity.h"
#include "combat/engine/view/UnitViewBase.h"
#include "engine/physics/BoxCollider.h"

namespace gf::Brav::Combat {

namespace {

UnitEntity* UnitOf(const BoxCollider* body) {
    const Ref<UnitViewBase> view = body ? body->GetComponent<UnitViewBase>() : nullptr;
    return view ? view->mUnitEntity.Get() : nullptr;
}

}  // namespace

void CollisionListener::OnTriggerEnter(BoxCollider& other) {
    if (other.IsTrigger()) return;
    const Vec3 point(other.ClosestPoint(GetNode().WorldPosition()), 0);
    if (UnitEntity* unit = UnitOf(&other)) {
        mTouching.emplace_back(&other);
        OnUnitEnter.Raise(*unit, point);
    } else {
        OnWallHit.Raise(other.GetNode().Tag(), point);
    }
}

// The physics reports only the beginning of an overlap.
void CollisionListener::FixedUpdate() {
    const Rect bounds = GetComponent<BoxCollider>()->Bounds();
    // The list is emptied first and refilled with the bodies that still overlap. A body that no
    // longer leads to a unit is dropped without an exit signal.
    for (const Ref<BoxCollider>& body : std::exchange(mTouching, {})) {
        UnitEntity* unit = UnitOf(body);
        if (!unit) continue;
        if (bounds.Intersection(body->Bounds()).IsEmpty()) {
            OnUnitExit.Raise(*unit);
        } else {
            mTouching.push_back(body);
        }
    }
}

}  // namespace gf::Brav::Combat
