/*
 * Lists the fields of the skill, unit, buff and prop records, and loads a skill by its Id. Whole
 * assets pass Fields to CustomSerializedAsset first and then name their own members, while smaller
 * parts such as SkillParameter name only their own.
 */
#include "combat/engine/data/PropDataObject.h"
#include "combat/engine/data/UnitDataObject.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"

namespace gf::Brav::Combat {

std::shared_ptr<const SkillDataObject> SkillDataObject::Load(const std::string& skillId) {
    // The Id "101" becomes "Data/Skill/Skill_101". The record is shared as const, so a cast must
    // keep its changing state elsewhere.
    return Assets::LoadRecord<SkillDataObject>("Data/Skill/Skill_" + skillId);
}

void SkillConfigBase::Describe(Fields& fields) {
    GF_FIELDS(fields, InfoLabel);
}

void SkillDataObject::Describe(Fields& fields) {
    CustomSerializedAsset::Describe(fields);
    GF_FIELDS(fields, SkillIcon, Description, ChildBuffs, AwakeColdTime, ColdTime, mBehindShakeTime, mAfterShakeTime,
              mSkillAudioClip, mAudioDelay, mSkillReleaseEffect, SkillTypeName, SkillTemplateConfig,
              IsAICheckAffectTarget, SpecialAICondition, AIConditionBaseList);
}

void UnitDataObject::Describe(Fields& fields) {
    CustomSerializedAsset::Describe(fields);
    GF_FIELDS(fields, UnitMode, UnitModeScale, mUnitAttributeList, IsHideHp, DefaultNormalAttack, SkillList, BuffList,
              AIData);
}

void SkillParameter::Describe(Fields& fields) {
    GF_FIELDS(fields, Note, Value, Grow);
}

void BuffExpandAbilityConfigBase::Describe(Fields& fields) {
    // A derived config that overrides Describe has to call this one too, or its trigger interval
    // is not listed.
    GF_FIELDS(fields, mTriggerIntervalTime);
}

void BuffDataObject::Describe(Fields& fields) {
    CustomSerializedAsset::Describe(fields);
    // TypeName is left out, as it only holds the pending choice for Add. A skill's SkillTypeName
    // is listed, since CreateSkillConfig compares it with the current template.
    GF_FIELDS(fields, Description, DefaultContinueTime, IsEnableHeap, MaxHeapCount, ParameterList, ChildBuffList,
              AttributeModifyList, StatusType, TargetEffect, EventDataList, BuffExpandAbilityList);
}

void PropDataObject::Describe(Fields& fields) {
    CustomSerializedAsset::Describe(fields);
    GF_FIELDS(fields, Icon, Description, BattleModel, SellPrice, StrengthGold, RequireRank, UnLockRank, HP, Attack,
              CritRate, CritDamage, MoveSpeed, CoolDownSpeed, MinAttackRange, MaxAttackRange, SkillList, BuffList);
}

}  // namespace gf::Brav::Combat
