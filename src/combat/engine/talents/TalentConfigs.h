#pragma once

#include "combat/engine/actions/Action_CockRangeDamage.h"
#include "combat/engine/data/BuffDataObject.h"

namespace gf::Brav::Combat {

// When a talent starts or stops. Per-level lists are read with the talent's star.
struct TriggerCondiftion : ToggleClass {
    void Describe(Fields& fields);
    bool Is(EventExecType type) const { return Enable && mType == type; }
    // Both warn and give 0 for an empty list.
    float GetHpP(int level) const;
    float GetDelayTime(int level) const;

    EventExecType mType = EventExecType::Now;
    float mIntervalTime = 1;
    EventTriggerType mEventType = EventTriggerType::PostGiveAttack;
    // HpP: whose Hp is watched, how it is compared, and with what percentage.
    bool mIsSelf = true;
    JudgeType mJudgeType = JudgeType::GT;
    std::vector<float> mHpP;
    // DelayTime. As an end condition it counts from the latest activation.
    std::vector<float> mDelayTime;
};

struct BuffExpandConfigConditionTalent : BuffExpandAbilityConfigBase {
    void Describe(Fields& fields) override;

    TriggerCondiftion mActivateCondition;
    TriggerCondiftion mEndCondition;
    // The talent's target is its owner, or else the owner's opponent.
    bool mIsSelf = true;
    // False: acts on its first activation only.
    bool mIsRepeat = true;
    EffectConfig mOwnerEffect;
    EffectConfig mTargetEffect;
};

struct LayeredTalentConfig : BuffExpandConfigConditionTalent {
    static constexpr int kAlways = -1;

    void Describe(Fields& fields) override;

    // Percent.
    int mTriggerProbability = kAlways;
    // 0 or less: no cap.
    int mMaxLayer = -1;
    // Layers lost each time the end condition fires; 0 or less: all.
    int mOnceReduceLayer = -1;
    // On the target for as long as there are layers.
    EffectConfig mBuffEffect;
};

// Failed tries use up layers too, so do not combine a chance or a cooldown with a cap or with mIsRepeat off.
struct ChanceTalentConfig : LayeredTalentConfig {
    void Describe(Fields& fields) override;

    float mCooldownBuiltIn = 0;
};

// A follow-up hit, a moment later.
struct BuffExpandConfigTalentAdditionalAttack : ChanceTalentConfig {
    BuffExpandConfigTalentAdditionalAttack() { mIsSelf = false; }
    void Describe(Fields& fields) override;
    BuffExpandAbilityEntity& CreateExecution(BuffAbilityEntity& buff) const override;
    float GetDamageRate(int level) const { return AtLevel(mDamgeRate, level); }

    // Multiples of the owner's AttackPower.
    std::vector<float> mDamgeRate{1, 1, 1};
};

// A skill hit, at once.
struct BuffExpandConfigTalentDamage : BuffExpandConfigConditionTalent {
    BuffExpandConfigTalentDamage() { mIsSelf = false; }
    void Describe(Fields& fields) override;
    BuffExpandAbilityEntity& CreateExecution(BuffAbilityEntity& buff) const override;
    float GetDamageRate(int level) const { return AtLevel(mDamgeRate, level); }

    std::vector<float> mDamgeRate{1, 1, 1};
};

// Each layer changes the owner's attributes, whoever the target is.
struct BuffExpandConfigTalentModifyAttribute : LayeredTalentConfig {
    void Describe(Fields& fields) override;
    BuffExpandAbilityEntity& CreateExecution(BuffAbilityEntity& buff) const override;

    std::vector<AttributeModifyWithLevel> mAttribteList;
};

// Changes the cooldown of the player's skill, even when the opponent owns the talent.
struct BuffExpandConfigTalentReduceSkillCd : ChanceTalentConfig {
    void Describe(Fields& fields) override;
    BuffExpandAbilityEntity& CreateExecution(BuffAbilityEntity& buff) const override;

    // Percent of the full cooldown; negative shortens.
    int mCooldownChange = 0;
};

// The owner drops what it is doing and casts a skill.
struct BuffExpandConfigTalentReleaseSkill : ChanceTalentConfig {
    void Describe(Fields& fields) override;
    BuffExpandAbilityEntity& CreateExecution(BuffAbilityEntity& buff) const override;

    std::string mAppointSkill;
};

// Area hits ahead of the owner, one per entry of mDamages.
struct BuffExpandConfigTalentSkill : ChanceTalentConfig {
    void Describe(Fields& fields) override;
    BuffExpandAbilityEntity& CreateExecution(BuffAbilityEntity& buff) const override;

    EffectConfig mAttackedEffect;
    EffectConfig mAttackPointEffect;
    float mDamageRange = 1;
    float mDamageRate = 1;
    float mDamageCheckDelay = 0.2f;
    // With both switches on, a hit puts the buff on the unit that it hits.
    bool mIsAddBuff = false;
    bool mIsSelfAddBuff = false;
    std::shared_ptr<const BuffDataObject> mAddBuffData;
    float mBuffDuration = 2;
    std::vector<RangeDamageConfig> mDamages;
};

}  // namespace gf::Brav::Combat
