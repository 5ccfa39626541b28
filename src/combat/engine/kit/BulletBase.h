#pragma once

#include "combat/engine/CombatTypes.h"
#include "combat/engine/core/Entity.h"
#include "combat/engine/data/ToggleClass.h"
#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace gf::Brav::Combat {

class UnitEntity;

// General bullets for a BulletEntity. The roosters' skills fly their projectiles themselves and use none of these.
struct BulletConfig : ToggleClass {
    // A template with a BulletBase on its root.
    Ref<Node> mBulletRes;
    float mScale = 1;
    float mBulletSpeed = 4;
    // The target point follows the target unit.
    bool mBulletAutoAim = true;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void Describe(Fields& fields);
};

class BulletBase : public gf::Component {
public:
    void Describe(Fields& fields) override;

    // At the target, or with no unit at a wall.
    Signal<UnitEntity*, Vec3> OnComplete;
    Signal<UnitEntity&> OnHit;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // Sets off. `affectGroupType` is as the creator sees it.
    void Emit(const BulletConfig& config, UnitEntity& creator, UnitEntity* target, Vec3 targetPoint,
              GroupType affectGroupType);

protected:
    // Moves by `step`, the way covered in this frame.
    virtual void UpdateBullet(float step) = 0;
    // Arrives once within `reach` of the target point.
    void FlyStraight(float step, float reach);
    void FollowTarget();
    virtual void Arrived() { Complete(mTargetUnit.Get(), mTargetPoint); }
    virtual void OnCollisionUnitEnter(UnitEntity& unit);
    virtual void OnCollisionWall() { Complete(nullptr, GetNode().WorldPosition()); }

    BulletConfig mConfig;
    EntityRef<UnitEntity> mTargetUnit;
    Vec3 mTargetPoint;

private:
    void Update() override;
    void UpdateDirection();
    void Complete(UnitEntity* unit, Vec3 point);

    // Turns its top towards the target.
    bool mIsDirection = true;
    bool mIsEmited = false;
    // The real teams that it hits.
    GroupType mAffectGroupType = GroupType::None;
};

// Flies at its target unit and arrives at that unit's edge.
class BulletNormal : public BulletBase {
    void UpdateBullet(float step) override;
};

// Flies to a fixed point.
class BulletCollider : public BulletBase {
    void UpdateBullet(float step) override { FlyStraight(step, 0); }
};

// Can turn only so fast, and gives up after a distance.
class BulletInertialTracking : public BulletBase {
public:
    void Describe(Fields& fields) override;

private:
    void UpdateBullet(float step) override;

    float mAngelSpeed = 100;
    float mMaxDestance = 20;
    float mFlown = 0;
};

// Owns one bullet in the scene, until it has arrived or hit often enough.
class BulletEntity : public Entity {
public:
    Signal<UnitEntity*, Vec3> OnComplete;
    Signal<UnitEntity&> OnHit;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // A `maxDamageCount` below 1 sets no limit.
    void InitBullet(const BulletConfig& config, UnitEntity& creator, UnitEntity* target, Vec3 startPoint,
                    Vec3 targetPoint, GroupType affectGroupType, int maxDamageCount);
    // Takes the bullet's node with it.
    void OnDestroy() override;

private:
    Ref<BulletBase> mBullet;
    int mMaxDamageCount = 0;
};

}  // namespace gf::Brav::Combat
