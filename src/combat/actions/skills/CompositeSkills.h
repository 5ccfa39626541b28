#pragma once

#include "combat/actions/skills/SkillTemplate.h"
#include "combat/engine/actions/ActionBase.h"

namespace gf::Brav::Combat {

// The templates that leave the fighting to something else: another skill, a buff or a list of actions.

// A form that a transformation can take. The species' skill must be no transformation and have no ChildBuffs.
struct BianShenConfig {
    void Describe(Fields& fields);

    int mCockId = 1402;
    // How long the form is kept once its skill has been released; at least as long as that skill takes.
    float mSkillNeedTime = 2;
};

// Turns into a species drawn at random, casts its skill and turns back, immune throughout. It has no after-cast wait.
struct SkillConfig_Henshin : SkillTemplate {
    void Describe(Fields& fields) override;
    std::string Label() const override { return "变身"; }
    SkillExecution& CreateExecution(SkillAbilityEntity& ability) const override;

    // With both switches on, the caster has the buff from the start.
    bool mIsSelfAddBuff = false;
    bool mIsNotNeedHited = false;
    std::shared_ptr<const BuffDataObject> mBuffData;
    float mDuration = 0;
    std::vector<BianShenConfig> mBianShenlist;
    // Half a second before the change, and at the change back. They only need a template, not their Enable switch.
    EffectConfig mBianShenStartEffect;
    EffectConfig mBianShenOverEffect;
};

struct SkillConfig_AddBuff : SkillTemplate {
    void Describe(Fields& fields) override;
    std::string Label() const override { return "添加Buff"; }
    SkillExecution& CreateExecution(SkillAbilityEntity& ability) const override;

    // On the caster, or else on the opponent.
    bool mIsSelf = true;
    std::shared_ptr<const BuffDataObject> mAddBuffData;
    // 0 keeps the buff's own.
    float mBuffDuration = 2;
};

// Runs any actions, each with the reason SkillRelease on its mExcutorUnit. It has no after-cast wait.
struct SkillConfig_ActionList : SkillTemplate {
    void Describe(Fields& fields) override;
    std::string Label() const override { return "自定义通用技能"; }
    SkillExecution& CreateExecution(SkillAbilityEntity& ability) const override;

    EventData mEventData;
};

}  // namespace gf::Brav::Combat
