#pragma once

#include <map>
#include <string_view>

#include "combat/engine/CombatTypes.h"
#include "combat/engine/core/Entity.h"
#include "engine/core/Math.h"

namespace gf::Brav::Combat {

class AIComponent;
class AttackComponent;
class AttributeComponent;
class BehaviorComponent;
class BuffAbilityEntity;
class EventComponent;
class MotionComponent;
class SkillAbilityEntity;
class UnitViewComponent;
struct BuffDataObject;
struct SkillDataObject;
struct UnitDataObject;

// A fighter. Its view makes it; its skills, buffs and talents are its children. Four seconds of battle time after it
// has died it destroys itself, and its components stay readable even then.
class UnitEntity : public Entity {
public:
    explicit UnitEntity(std::shared_ptr<const UnitDataObject> data) : mUnitDataObject(std::move(data)) {}

    void Update(float dt) override;

    // Where the view stands, with z = 0; where it last stood once it is gone.
    Vec3 mPosition() const;
    void SetPosition(Vec3 position);

    bool IsSelfTeam() const { return mGroupType == GroupType::SelfTeam; }
    // The sign of the x direction the unit faces: -1 for the enemy team, +1 for any other.
    float Forward() const { return mGroupType == GroupType::EnemyTeam ? -1.0f : 1.0f; }
    // The opponent that its AI component has picked, also when the player steers. May be null.
    UnitEntity* Target() const;

    // Adds `amount` to the count of every flag in `flags`.
    void AddStatus(StatusType flags, int amount);
    int StatusCount(StatusType flag) const;
    bool mIsEnableAttack() const { return StatusCount(StatusType::AttackForbid) <= 0; }
    bool mIsEnableReleaseSkill() const { return StatusCount(StatusType::SkillForbid) <= 0; }
    bool mIsImmuneDamage() const { return StatusCount(StatusType::ImmuneDamage) > 0; }

    // The ability is attached but not yet activated, so that the caller can set it up first.
    SkillAbilityEntity& AttachSkillAbility(std::shared_ptr<const SkillDataObject> skillData);
    BuffAbilityEntity& AttachBuffAbility(std::shared_ptr<const BuffDataObject> buffData);
    // Attaches and activates a buff that lasts `lifeTime` seconds; 0 or less means until the fight ends.
    BuffAbilityEntity& AddTimedBuff(std::shared_ptr<const BuffDataObject> buffData, UnitEntity& caster, float lifeTime);
    // Only takes the buff off its list.
    void UnAttackBuffAbility(BuffAbilityEntity& buff) { std::erase(mBuffList, &buff); }
    BuffAbilityEntity* GetBuffAbility(std::string_view buffId) const;

    void TriggerEvent(EventTriggerType eventType);

    GroupType mGroupType = GroupType::None;
    int mLevel = 0;
    UnitEntity* mParentUnit = nullptr;
    // Seconds until the unit is removed; 0 or less is for ever.
    float mLeftTime = -1;
    const std::shared_ptr<const UnitDataObject> mUnitDataObject;

    AttributeComponent* mAttributeComponent = nullptr;
    EventComponent* mEventComponent = nullptr;
    AttackComponent* mAttackComponent = nullptr;
    MotionComponent* mMotionComponent = nullptr;
    UnitViewComponent* mUnitViewComponent = nullptr;
    AIComponent* mAIComponent = nullptr;
    BehaviorComponent* mBehaviorComponent = nullptr;

    SkillAbilityEntity* mNormalAttackSKill = nullptr;
    std::vector<SkillAbilityEntity*> mSkillList;
    std::vector<BuffAbilityEntity*> mBuffList;

    // Set by the hit reaction. The unit's next tick carries the death out.
    bool mIsDead = false;
    bool mIsFall = false;
    bool mIsDestorying = false;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // Only takes the skill off its list.
    void UnAttachSkillAbility(SkillAbilityEntity& skill) { std::erase(mSkillList, &skill); }
    bool mIsEnableMove() const { return StatusCount(StatusType::MoveForbid) <= 0; }
    float mRotation() const;
    void SetRotation(float angle);
    bool mIsEnableBlink() const { return StatusCount(StatusType::BlinkForbid) <= 0; }
    bool mIsForceBody() const { return StatusCount(StatusType::FroceBody) > 0; }
    bool mIsLockAnimation() const { return StatusCount(StatusType::LockAnimation) > 0; }
    SkillAbilityEntity* GetSkillAbility(std::string_view skillId) const;

protected:
    void Awake() override;

private:
    template <class Ability, class Data>
    Ability& AttachAbility(std::shared_ptr<const Data> configObject) {
        return CreateChild<Ability>(*this, std::move(configObject));
    }
    void LeaveBattle(void (UnitViewComponent::*tellView)());

    std::map<StatusType, int> mBuffStatusCounts;
};

}  // namespace gf::Brav::Combat
