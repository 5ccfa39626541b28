#pragma once

#include "combat/engine/actions/Action_CockRangeDamage.h"
#include "combat/engine/talents/TalentConfigs.h"

// The six kinds of talent.
namespace gf::Brav::Combat::Core {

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

}  // namespace gf::Brav::Combat::Core
