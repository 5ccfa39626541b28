/*
 * Flies bullets towards a target point and reports hits and the end of the flight. BulletEntity
 * creates the node, subscribes to its BulletBase and calls Emit, which enables movement and
 * collision handling. Update then passes each frame's step to the UpdateBullet of the concrete
 * bullet. Complete raises OnComplete, on which the entity destroys itself and, in OnDestroy, the
 * node.
 */
#include "combat/engine/kit/BulletBase.h"

#include "combat/engine/BattleContext.h"
#include "combat/engine/GameFunction.h"
#include "combat/engine/kit/CollisionListener.h"
#include "combat/engine/units/UnitEntity.h"
#include "combat/engine/view/UnitViewComponent.h"
#include "framework/util/MathHelper.h"

namespace gf::Brav::Combat {

void BulletConfig::Describe(Fields& fields) {
    GF_FIELDS(fields, Enable, mBulletRes, mScale, mBulletSpeed, mBulletAutoAim);
}

void BulletBase::Describe(Fields& fields) {
    gf::Component::Describe(fields);
    GF_FIELDS(fields, mIsDirection);
}

void BulletBase::Emit(const BulletConfig& config, UnitEntity& creator, UnitEntity* target, Vec3 targetPoint,
                      GroupType affectGroupType) {
    mConfig = config;
    mTargetUnit = target;
    mTargetPoint = targetPoint;
    mIsEmited = true;
    // The first angle is measured from the node's present position, so the caller must have placed
    // the node already.
    UpdateDirection();
    // Worked out once from the creator's group, so later hits are judged without asking the
    // creator.
    mAffectGroupType = GameFunction::ConverGroup(creator.mGroupType, affectGroupType);
    for (const auto& listener : GetNode().GetComponentsInChildren<CollisionListener>()) {
        listener->OnUnitEnter.Add(WhileAlive(this, [this](UnitEntity& unit, Vec3) { OnCollisionUnitEnter(unit); }));
        listener->OnWallHit.Add(WhileAlive(this, [this](const std::string&, Vec3) { OnCollisionWall(); }));
    }
}

void BulletBase::OnCollisionUnitEnter(UnitEntity& unit) {
    // Units outside the affected groups are ignored. A hit does not end the flight here;
    // BulletEntity counts the hits and decides.
    if (HasGroup(mAffectGroupType, unit.mGroupType)) OnHit.Raise(unit);
}

void BulletBase::Update() {
    // A speed of 10 and a time delta of 0.02 give a step of 0.2. Nothing moves before Emit, after
    // Complete or while the battle is not running.
    if (mIsEmited && BattleContext::Instance->mIsRunning())
        UpdateBullet(mConfig.mBulletSpeed * BattleContext::Instance->mTimeDelta());
}

void BulletBase::UpdateDirection() {
    if (mIsDirection)
        GetNode().SetRotation(MathHelper::GetRotationByDirection(mTargetPoint - GetNode().WorldPosition()));
}

void BulletBase::FollowTarget() {
    // Without auto aim or a target, the bullet keeps heading for the last point it was given.
    if (mConfig.mBulletAutoAim && mTargetUnit) mTargetPoint = mTargetUnit->mPosition();
}

void BulletBase::FlyStraight(float step, float reach) {
    const Vec3 position = GetNode().WorldPosition();
    // Ends when the way left, less the reach, is shorter than this step. At distance 1 with reach
    // 0.5, a step of 0.6 arrives, while a step of 0.4 flies on.
    if (glm::distance(position, mTargetPoint) - reach < step) return Arrived();
    UpdateDirection();
    GetNode().SetWorldPosition(MoveTowards(position, mTargetPoint, step));
}

void BulletBase::Complete(UnitEntity* unit, Vec3 point) {
    // Clearing the flag first lets OnComplete be raised only once per Emit, even if a handler or a
    // second collision calls Complete again.
    if (std::exchange(mIsEmited, false)) OnComplete.Raise(unit, point);
}

void BulletNormal::UpdateBullet(float step) {
    FollowTarget();
    // Taking off the unit's radius ends the flight at its edge instead of its centre.
    FlyStraight(step, mTargetUnit ? mTargetUnit->mUnitViewComponent->GetRaduis() : 0);
}

void BulletInertialTracking::Describe(Fields& fields) {
    BulletBase::Describe(fields);
    GF_FIELDS(fields, mAngelSpeed, mMaxDestance);
}

void BulletInertialTracking::UpdateBullet(float step) {
    FollowTarget();
    Node& node = GetNode();
    const Vec3 way = mTargetPoint - node.WorldPosition();
    // Counts the path flown, not the distance from the start, so a bullet circling its target also
    // comes to an end.
    mFlown += step;
    if (glm::length(way) < step || mFlown >= mMaxDestance) return Arrived();

    // Shifting by 180 around the wrap yields the shorter turn. From rotation 10 to direction 350,
    // 340 + 180 = 520 wraps to 160, and less 180 that is -20.
    const float wanted = MathHelper::FixAngle(MathHelper::GetRotationByDirection(way) - node.Rotation() + 180) - 180;
    // Turns by at most mAngelSpeed degrees per second. At 90 and a delta of 0.1, only 9 of those
    // 20 degrees are taken, leaving rotation 1.
    node.SetRotation(node.Rotation() + MoveTowards(0, wanted, mAngelSpeed * BattleContext::Instance->mTimeDelta()));
    const float heading = glm::radians(node.Rotation());
    // Moves along the heading, not straight at the target, which bends the path. Rotation 0 points
    // along positive y, and 90 along negative x.
    node.SetWorldPosition(node.WorldPosition() + Vec3(-std::sin(heading), std::cos(heading), 0) * step);
}

void BulletEntity::InitBullet(const BulletConfig& config, UnitEntity& creator, UnitEntity* target, Vec3 startPoint,
                              Vec3 targetPoint, GroupType affectGroupType, int maxDamageCount) {
    const Ref<Node> node = Instantiate(config.mBulletRes, Battle().mBattleRoot);
    node->SetWorldPosition(startPoint);
    node->SetLocalScale(config.mScale > 0 ? config.mScale : 1);
    mMaxDamageCount = maxDamageCount;
    mBullet = node->GetComponent<BulletBase>();
    // Holds a reference instead of a bare this, because a handler of OnHit may destroy the entity;
    // hence the second test before counting.
    mBullet->OnHit.Add([self = EntityRef(this)](UnitEntity& unit) {
        if (self) self->OnHit.Raise(unit);
        // A count of 3 destroys the entity on the third hit. One that starts at 0 or below moves
        // away from 0 and so sets no limit.
        if (self && --self->mMaxDamageCount == 0) Destroy(self.Get());
    });
    mBullet->OnComplete.Add([self = EntityRef(this)](UnitEntity* unit, Vec3 point) {
        if (self) self->OnComplete.Raise(unit, point);
        Destroy(self.Get());
    });
    // Comes last, when both events have their handlers and the node stands at its start point.
    mBullet->Emit(config, creator, target, targetPoint, affectGroupType);
}

void BulletEntity::OnDestroy() {
    // The node hangs under the battle root, not under this entity, so it has to be destroyed
    // explicitly.
    if (mBullet) mBullet->GetNode().Destroy();
}

}  // namespace gf::Brav::Combat
