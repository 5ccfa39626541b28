#pragma once

#include "combat/engine/actions/ActionBase.h"
#include "combat/engine/data/SkillDataObject.h"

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
struct SkillConfig_Henshin : SkillConfigBase {
    void Describe(Fields& fields) override;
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

struct SkillConfig_AddBuff : SkillConfigBase {
    SkillConfig_AddBuff() { InfoLabel = "添加Buff"; }
    void Describe(Fields& fields) override;
    SkillExecution& CreateExecution(SkillAbilityEntity& ability) const override;

    // On the caster, or else on the opponent.
    bool mIsSelf = true;
    std::shared_ptr<const BuffDataObject> mAddBuffData;
    // 0 keeps the buff's own.
    float mBuffDuration = 2;
};

// Runs any actions, each with the reason SkillRelease on its mExcutorUnit. It has no after-cast wait.
struct SkillConfig_ActionList : SkillConfigBase {
    SkillConfig_ActionList() { InfoLabel = "通用技能：执行动作列表"; }
    void Describe(Fields& fields) override;
    SkillExecution& CreateExecution(SkillAbilityEntity& ability) const override;

    EventData mEventData{ActionExcutionReason::SkillRelease};
};

}  // namespace gf::Brav::Combat
