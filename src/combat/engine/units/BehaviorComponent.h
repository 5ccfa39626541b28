#pragma once

#include "combat/engine/core/ExecutionEntity.h"
#include "combat/engine/units/UnitComponent.h"

namespace gf::Brav::Combat {

// Holds the one thing a unit is busy with, and a lock that keeps it from starting another.
class BehaviorComponent : public UnitComponent {
public:
    bool mIsCurBehaviorValid() const { return Entity::IsVaild(mCurBehaviorExection); }
    // Ends the current behaviour but leaves the reference in place.
    void StopBehavior() {
        if (mCurBehaviorExection) mCurBehaviorExection->EndExecute();
    }

    bool IsBehaviorLocked() const { return mBehaviorLockCount > 0; }

    ExecutionEntity* mCurBehaviorExection = nullptr;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void AddBehaviorLock(bool isStopCurAction) {
        if (isStopCurAction) StopBehavior();
        ++mBehaviorLockCount;
    }
    void RemoveBehaviorLock() { --mBehaviorLockCount; }

private:
    int mBehaviorLockCount = 0;
};

}  // namespace gf::Brav::Combat
