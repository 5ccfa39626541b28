/*
 * Assembles a fighter from components and abilities, and carries it through to its removal. Awake
 * adds the components first, then attaches and activates the abilities from the unit's data. Each
 * Update checks for death or an expired lifetime, and either one leads through LeaveBattle, which
 * runs once and schedules the destruction. Position and rotation live in the view, while status
 * flags are kept as counts that several sources can share.
 */
#include "combat/engine/units/UnitEntity.h"

#include <algorithm>

#include "combat/engine/BattleContext.h"
#include "combat/engine/abilities/BuffAbilityEntity.h"
#include "combat/engine/abilities/SkillAbilityEntity.h"
#include "combat/engine/ai/AIComponent.h"
#include "combat/engine/data/UnitDataObject.h"
#include "combat/engine/units/AttackComponent.h"
#include "combat/engine/units/AttributeComponent.h"
#include "combat/engine/units/BehaviorComponent.h"
#include "combat/engine/units/EventComponent.h"
#include "combat/engine/units/MotionComponent.h"
#include "combat/engine/view/UnitViewComponent.h"

namespace gf::Brav::Combat {

namespace {

constexpr float kCorpseTime = 4.0f;

}  // namespace

// The cast is unchecked, so a UnitComponent may only be added to a UnitEntity.
UnitEntity& UnitComponent::mOwnerUnit() const {
    return static_cast<UnitEntity&>(Owner());
}

void UnitEntity::Awake() {
    mAttributeComponent = &AddComponent<AttributeComponent>();
    mEventComponent = &AddComponent<EventComponent>();
    mAttackComponent = &AddComponent<AttackComponent>();
    mMotionComponent = &AddComponent<MotionComponent>();
    // The battle chooses the concrete classes of these two, which must derive from the types they
    // are cast to.
    mAIComponent = &static_cast<AIComponent&>(AddComponent(Battle().mAIComponentType()));
    mBehaviorComponent = &static_cast<BehaviorComponent&>(AddComponent(Battle().mBehaviorComponentType()));
    for (const auto& makeComponent : Battle().mExpandComponentList) AddComponent(makeComponent());

    if (mUnitDataObject->DefaultNormalAttack) {
        // The normal attack also lands in mSkillList, ahead of the skills from SkillList.
        mNormalAttackSKill = &AttachSkillAbility(mUnitDataObject->DefaultNormalAttack);
        mNormalAttackSKill->ActivateAbility();
    }
    for (const auto& skill : mUnitDataObject->SkillList) AttachSkillAbility(skill).ActivateAbility();
    for (const auto& buff : mUnitDataObject->BuffList) AttachBuffAbility(buff).ActivateAbility();
}

void UnitEntity::Update(float dt) {
    Entity::Update(dt);
    // Keeps a unit that is already leaving from leaving again on each tick until it is destroyed.
    if (mIsDestorying) return;
    if (mIsDead) {
        LeaveBattle(&UnitViewComponent::OnDead);
    } else if (mLeftTime > 0) {
        // With 0.05 left and a dt of 0.1 the result is -0.05, so the unit leaves on this tick. A
        // unit that starts at 0 or less never gets here, and death takes precedence over expiry.
        mLeftTime -= dt;
        if (mLeftTime <= 0) LeaveBattle(&UnitViewComponent::OnDelete);
    }
}

void UnitEntity::LeaveBattle(void (UnitViewComponent::*tellView)()) {
    mIsDestorying = true;
    mMotionComponent->StopMove();
    mBehaviorComponent->StopBehavior();
    (mUnitViewComponent->*tellView)();
    Battle().RemoveUnitEntity(*this);
    // The battle drops the unit at once, but the object outlives that by the corpse time.
    StartSchedulerOnce([this] { Destroy(this); }, kCorpseTime);
}

Vec3 UnitEntity::mPosition() const {
    return mUnitViewComponent ? mUnitViewComponent->GetPosition() : Vec3(0);
}

void UnitEntity::SetPosition(Vec3 position) {
    mUnitViewComponent->SetPosition(position);
}

float UnitEntity::mRotation() const {
    return mUnitViewComponent->GetRotation();
}

void UnitEntity::SetRotation(float angle) {
    mUnitViewComponent->SetRotation(angle);
}

UnitEntity* UnitEntity::Target() const {
    return mAIComponent->mTargetUnit;
}

void UnitEntity::AddStatus(StatusType flags, int amount) {
    // Walks the bits one by one: flags of 5 with an amount of -1 lower the counts of 1 and 4, skip
    // 2, and stop at 8. Because these are counts, a status set by two sources holds until both
    // have taken theirs back.
    for (int flag = 1; flag <= static_cast<int>(flags); flag <<= 1) {
        if ((static_cast<int>(flags) & flag) != 0) mBuffStatusCounts[static_cast<StatusType>(flag)] += amount;
    }
}

int UnitEntity::StatusCount(StatusType flag) const {
    const auto found = mBuffStatusCounts.find(flag);
    return found != mBuffStatusCounts.end() ? found->second : 0;
}

SkillAbilityEntity& UnitEntity::AttachSkillAbility(std::shared_ptr<const SkillDataObject> skillData) {
    return *mSkillList.emplace_back(&AttachAbility<SkillAbilityEntity>(std::move(skillData)));
}

BuffAbilityEntity& UnitEntity::AttachBuffAbility(std::shared_ptr<const BuffDataObject> buffData) {
    return *mBuffList.emplace_back(&AttachAbility<BuffAbilityEntity>(std::move(buffData)));
}

BuffAbilityEntity& UnitEntity::AddTimedBuff(std::shared_ptr<const BuffDataObject> buffData, UnitEntity& caster,
                                            float lifeTime) {
    BuffAbilityEntity& buff = AttachBuffAbility(std::move(buffData));
    // Caster and lifetime are set before activation, so that they are already in place when the
    // buff starts.
    buff.mCasterUnit = &caster;
    buff.mLifeTime = lifeTime;
    buff.ActivateAbility();
    return buff;
}

SkillAbilityEntity* UnitEntity::GetSkillAbility(std::string_view skillId) const {
    const auto found = std::ranges::find_if(mSkillList, [&](auto* skill) { return skill->mSkillData->Id == skillId; });
    return found != mSkillList.end() ? *found : nullptr;
}

BuffAbilityEntity* UnitEntity::GetBuffAbility(std::string_view buffId) const {
    // Several buffs may share an id; the one attached earliest is returned.
    const auto found = std::ranges::find_if(mBuffList, [&](auto* buff) { return buff->mBuffData->Id == buffId; });
    return found != mBuffList.end() ? *found : nullptr;
}

void UnitEntity::TriggerEvent(EventTriggerType eventType) {
    mEventComponent->TriggerEvent(eventType);
}

}  // namespace gf::Brav::Combat
