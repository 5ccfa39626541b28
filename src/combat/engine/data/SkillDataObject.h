#pragma once

#include "combat/engine/ai/UnitAIDataConfig.h"
#include "combat/engine/effects/EffectConfig.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/Sound.h"
#include "framework/storage/CustomSerializedAsset.h"

namespace gf::Brav::Combat {

class SkillAbilityEntity;
class SkillExecution;
struct BuffDataObject;

// Base of the skill templates' settings. The class of the record decides which execution a cast runs.
//
// Throughout, a rate is a factor on the caster's AttackPower, taken when the hit is built; offsets and lengths count
// forward from the caster; times are seconds of battle time.
struct SkillConfigBase : Record {
    void Describe(Fields& fields) override;
    // A child of the ability's owner, not yet begun. See MakeSkillExecution.
    virtual SkillExecution& CreateExecution(SkillAbilityEntity& ability) const = 0;

    // A note for the author.
    std::string InfoLabel = "模版说明";
};

// A skill: "Data/Skill/Skill_<Id>", where Id is its key in the Skill table. All times are seconds of battle time.
struct SkillDataObject : CustomSerializedAsset {
    // Null when there is no such record.
    static std::shared_ptr<const SkillDataObject> Load(const std::string& skillId);

    void Describe(Fields& fields) override;

    Sprite SkillIcon;
    std::string Description = "技能描述未设置";
    // On the owner for as long as it has the skill.
    std::vector<std::shared_ptr<const BuffDataObject>> ChildBuffs;
    // The cooldown at the start of a fight, and after every cast.
    float AwakeColdTime = 0;
    float ColdTime = 0;
    // The waits before the skill's body and after it.
    float mBehindShakeTime = 0.2f;
    float mAfterShakeTime = 0.3f;
    Sound mSkillAudioClip;
    float mAudioDelay = 0;
    EffectConfig mSkillReleaseEffect;
    std::string SkillTypeName = "(选择技能模板)";
    std::shared_ptr<const SkillConfigBase> SkillTemplateConfig;
    bool IsAICheckAffectTarget = true;
    bool SpecialAICondition = false;
    std::vector<std::shared_ptr<const AIConditionBase>> AIConditionBaseList;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // For tools: the labels of all templates, and switching to the one that SkillTypeName names. The template that the
    // skill already has keeps its values.
    static std::vector<std::string> SkillTypeSelect();
    void CreateSkillConfig();
};

}  // namespace gf::Brav::Combat
