/*
 * Implements what each kind of talent does when it activates, and builds the talent that belongs
 * to a record. The kinds on ChanceTalent supply Perform, which runs after target, layers, cooldown
 * and chance have been checked; the attribute and direct damage kinds make their own checks in
 * OnActivateTalent. Damage is worked out from the owner's attributes at the moment of the hit,
 * also for hits that were scheduled earlier.
 */
#include "combat/engine/talents/TalentKinds.h"

#include "combat/engine/BattleConfigData.h"
#include "combat/engine/BattleContext.h"
#include "combat/engine/abilities/SkillAbilityEntity.h"
#include "combat/engine/actions/ActionExecutionEntity.h"
#include "combat/engine/rooster/CustomBehaviorComponent.h"
#include "combat/engine/rooster/DamageRule.h"
#include "combat/engine/talents/LayeredTalent.h"
#include "combat/engine/units/AttributeComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/core/Log.h"

namespace gf::Brav::Combat::Core {

namespace {

// A talent class with its record.
template <class Config, class Base>
class Talent : public Base {
public:
    Talent(BuffAbilityEntity& buff, const Config& config) : Base(buff, config), mConfig(config) {}

protected:
    // The same record that the base classes refer to under their own config types. It is held by
    // reference, so it has to outlive the talent.
    const Config& mConfig;
};

// The damage comes from the owner's attributes, while the hit is placed at the target's own
// position.
void Strike(UnitEntity& owner, UnitEntity& target, AttackType kind, float rate) {
    BehaviorOf(target).OnAttacked(kind, DamageRule::RateDamage(owner, rate), owner, target.mPosition(), 0);
}

class BuffExpandAbilityTalentAdditionalAttack : public Talent<BuffExpandConfigTalentAdditionalAttack, ChanceTalent> {
public:
    using Talent::Talent;

private:
    static constexpr float kHitDelay = 0.2f;

    // Left empty so that a failed attempt shows nothing; Perform shows the effects once the
    // attempt has succeeded.
    void OnAttempt(UnitEntity&) override {}
    const char* ActivationNotice() const override { return "激活天赋额外伤害："; }

    void Perform(UnitEntity& target, SkillAbilityEntity&) override {
        ShowEffects(target);
        StartSchedulerOnce([this] { Hit(); }, kHitDelay);
    }

    // Looks the target up again instead of keeping the one from Perform, because the opponent may
    // have changed or gone during the delay. Without a target the hit is dropped.
    void Hit() {
        if (UnitEntity* target = GetTargetUnit(mConfig.mIsSelf)) {
            Strike(mOwnerUnit, *target, AttackType::AdditionalAttack, mConfig.GetDamageRate(mLevel));
        }
    }
};

// Has no layers, chance or cooldown, so it sits directly on the condition talent and keeps its own
// record of having activated.
class BuffExpandAbilityTalentDamage : public Talent<BuffExpandConfigTalentDamage, BuffExpandAbilityConditionTalent> {
public:
    using Talent::Talent;

private:
    void OnActivateTalent() override {
        UnitEntity* target = GetTargetUnit(mConfig.mIsSelf);
        if (!target || (mIsActivated && !mConfig.mIsRepeat)) return;
        NotifyStatus(true);
        ShowEffects(*target);
        Strike(mOwnerUnit, *target, AttackType::SkillAttack, mConfig.GetDamageRate(mLevel));
        // Set only after a hit, so an activation that finds no target does not use up the single
        // one allowed when mIsRepeat is off.
        mIsActivated = true;
    }

    // There is nothing to take back, so the end condition and destruction are treated alike.
    void OnEndTalent(bool) override { RunOut(); }

    bool mIsActivated = false;
};

class BuffExpandAbilityTalentModifyAttribute : public Talent<BuffExpandConfigTalentModifyAttribute, LayeredTalent> {
public:
    using Talent::Talent;

private:
    // Unlike in ChanceTalent, a failed roll returns before AddLayer and so uses up no layer.
    void OnActivateTalent() override {
        // For this kind alone a chance of 0 means "always".
        if (!CanAddLayer() || (mConfig.mTriggerProbability != 0 && !RollChance())) return;
        Log::Debug("激活天赋：{}", BuffId());
        NotifyStatus(true);
        UnitEntity* target = GetTargetUnit(mConfig.mIsSelf);
        if (!target) return;
        ShowEffects(*target);
        AddLayer(*target);
        // One call per layer added, matched by OnLayersRemoved with the number of layers lost.
        // Adding a layer without this call would make the later removal take off more than was
        // given.
        ChangeOwner(1);
    }

    void OnLayersRemoved(int count) override { ChangeOwner(-count); }

    // A negative count undoes a change through the same operator. With a Reduce of 5 and two
    // layers lost, the amount is -10, and reducing by -10 gives the 10 points back.
    void ChangeOwner(int layers) {
        for (const AttributeModifyWithLevel& change : mConfig.mAttribteList) {
            const int amount = layers * change.GetValue(mLevel);
            if (!mOwnerUnit.mAttributeComponent->Modify(change.NumericType, change.OperatorType, amount)) {
                Log::Warn("天赋：属性修改只支持加减");
            }
        }
    }
};

class BuffExpandAbilityTalentReduceSkillCd : public Talent<BuffExpandConfigTalentReduceSkillCd, ChanceTalent> {
public:
    using Talent::Talent;

private:
    void Perform(UnitEntity&, SkillAbilityEntity& playerSkill) override {
        const float full = playerSkill.mSkillData->ColdTime;
        // The change is a share of the full cooldown, not of the time left. With a full cooldown
        // of 10, a setting of -20 and 5 left, the change is -2 and the sum is 3.
        const float change = full * static_cast<float>(mConfig.mCooldownChange) / 100;
        playerSkill.mCooldownTime = MathHelper::CompareNumber(0, full, playerSkill.mCooldownTime + change);
        Log::Debug("技能的当前冷却（变化后）：{}", playerSkill.mCooldownTime);
    }
};

class BuffExpandAbilityTalentReleaseSkill : public Talent<BuffExpandConfigTalentReleaseSkill, ChanceTalent> {
public:
    using Talent::Talent;

private:
    // Returning early here does not undo the attempt: OnActivateTalent still starts the built-in
    // cooldown and adds the layer.
    void Perform(UnitEntity&, SkillAbilityEntity&) override {
        // Stopping the hit reaction now would leave the rooster marked as down, or let it escape its death.
        if (mOwnerUnit.mIsFall || mOwnerUnit.mIsDead ||
            mOwnerUnit.mAttributeComponent->GetByKey(AttributeType::Hp) <= 0)
            return;
        CustomBehaviorComponent& behavior = BehaviorOf(mOwnerUnit);
        // The current action is stopped first, so that the appointed skill does not start on top
        // of it.
        behavior.StopCurAction();
        behavior.ReleaseAppointSkill(mConfig.mAppointSkill);
    }
};

class BuffExpandAbilityTalentSkill : public Talent<BuffExpandConfigTalentSkill, ChanceTalent> {
public:
    using Talent::Talent;

private:
    void Perform(UnitEntity&, SkillAbilityEntity&) override {
        for (const RangeDamageConfig& entry : mConfig.mDamages) {
            if (entry.mDelayTime > 0) {
                // The callback refers to the entry inside the record, so mDamages must not change
                // while a delayed hit is pending.
                StartSchedulerOnce([this, &entry] { StartAreaHit(entry); }, entry.mDelayTime);
            } else {
                StartAreaHit(entry);
            }
        }
    }

    // Builds the hit when it starts, not when the talent activates, so a delayed area uses the
    // position, facing and attributes that the owner has by then.
    void StartAreaHit(const RangeDamageConfig& entry) {
        Action_CockRangeDamage hit;
        hit.mAttackedEffect = mConfig.mAttackedEffect;
        hit.mAttackPointEffect = mConfig.mAttackPointEffect;
        hit.mDamageRange = mConfig.mDamageRange;
        hit.mDamageCheckDelay = mConfig.mDamageCheckDelay;
        if (mConfig.mIsAddBuff && mConfig.mIsSelfAddBuff) {
            hit.mAddBuffData = mConfig.mAddBuffData;
            hit.mBuffDuration = mConfig.mBuffDuration;
        }
        // Each entry carries the full rate: three areas at rate 1 that all reach the same unit
        // deal three times the damage of one.
        hit.mDamage = DamageRule::RateDamage(mOwnerUnit, mConfig.mDamageRate);
        hit.mStartPosition = mOwnerUnit.mPosition();
        hit.mStartPosition.x += mOwnerUnit.Forward() * entry.DrawOffsetX();
        // The height comes from the battle config, so the area stays at the default level even if
        // the owner is off it.
        hit.mStartPosition.y = Battle().Config().mDefautUnitY;
        StartAction(hit, mOwnerUnit);
    }
};

// Kind is named by the caller and Config is deduced. The new talent hangs under the buff's owner
// unit, not under the buff itself.
template <class Kind, class Config>
BuffExpandAbilityEntity& MakeTalent(BuffAbilityEntity& buff, const Config& config) {
    return buff.mOwnerUnit.CreateChild<Kind>(buff, config);
}

}  // namespace

// Lists only the field this record adds; the call before it brings in the chance, layer and
// condition fields. The other records here follow the same pattern.
void BuffExpandConfigTalentAdditionalAttack::Describe(Fields& fields) {
    ChanceTalentConfig::Describe(fields);
    GF_FIELDS(fields, mDamgeRate);
}

void BuffExpandConfigTalentDamage::Describe(Fields& fields) {
    BuffExpandConfigConditionTalent::Describe(fields);
    GF_FIELDS(fields, mDamgeRate);
}

void BuffExpandConfigTalentModifyAttribute::Describe(Fields& fields) {
    LayeredTalentConfig::Describe(fields);
    GF_FIELDS(fields, mAttribteList);
}

void BuffExpandConfigTalentReduceSkillCd::Describe(Fields& fields) {
    ChanceTalentConfig::Describe(fields);
    GF_FIELDS(fields, mCooldownChange);
}

void BuffExpandConfigTalentReleaseSkill::Describe(Fields& fields) {
    ChanceTalentConfig::Describe(fields);
    GF_FIELDS(fields, mAppointSkill);
}

void BuffExpandConfigTalentSkill::Describe(Fields& fields) {
    ChanceTalentConfig::Describe(fields);
    GF_FIELDS(fields, mAttackedEffect, mAttackPointEffect, mDamageRange, mDamageRate, mDamageCheckDelay, mIsAddBuff,
              mIsSelfAddBuff, mAddBuffData, mBuffDuration, mDamages);
}

// The talent classes are private to this file, so other code gets one through its record's
// CreateExecution. A new kind needs a record, a class and an override like this one.
BuffExpandAbilityEntity& BuffExpandConfigTalentAdditionalAttack::CreateExecution(BuffAbilityEntity& buff) const {
    return MakeTalent<BuffExpandAbilityTalentAdditionalAttack>(buff, *this);
}

BuffExpandAbilityEntity& BuffExpandConfigTalentDamage::CreateExecution(BuffAbilityEntity& buff) const {
    return MakeTalent<BuffExpandAbilityTalentDamage>(buff, *this);
}

BuffExpandAbilityEntity& BuffExpandConfigTalentModifyAttribute::CreateExecution(BuffAbilityEntity& buff) const {
    return MakeTalent<BuffExpandAbilityTalentModifyAttribute>(buff, *this);
}

BuffExpandAbilityEntity& BuffExpandConfigTalentReduceSkillCd::CreateExecution(BuffAbilityEntity& buff) const {
    return MakeTalent<BuffExpandAbilityTalentReduceSkillCd>(buff, *this);
}

BuffExpandAbilityEntity& BuffExpandConfigTalentReleaseSkill::CreateExecution(BuffAbilityEntity& buff) const {
    return MakeTalent<BuffExpandAbilityTalentReleaseSkill>(buff, *this);
}

BuffExpandAbilityEntity& BuffExpandConfigTalentSkill::CreateExecution(BuffAbilityEntity& buff) const {
    return MakeTalent<BuffExpandAbilityTalentSkill>(buff, *this);
}

}  // namespace gf::Brav::Combat::Core
