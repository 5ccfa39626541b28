/*
 * Keeps a skill's child buffs on its owner while the skill exists, counts its cooldown down and
 * creates its casts.
 */
#include "combat/engine/abilities/SkillAbilityEntity.h"

#include "combat/engine/abilities/BuffAbilityEntity.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/core/Log.h"

namespace gf::Brav::Combat {

void SkillAbilityEntity::ActivateAbility() {
    Log::Debug("添加技能:{}", mSkillData->Name);
    // The first wait has its own length, AwakeColdTime; later ones get ColdTime from
    // SkillExecution::Release.
    mCooldownTime = mSkillData->AwakeColdTime;
    BuffAbilityEntity::AttachAll(mSkillData->ChildBuffs, mOwnerUnit, &mOwnerUnit, mChildBuffList);
}

void SkillAbilityEntity::EndAbility() {
    Log::Debug("移除技能:{}", mSkillData->Name);
    DestroyAll(mChildBuffList);
}

void SkillAbilityEntity::Update(float dt) {
    AbilityEntity::Update(dt);
    if (mCooldownTime > 0) mCooldownTime -= dt;
}

SkillExecution* SkillAbilityEntity::CreateExecution() {
    // The template decides which class of execution carries out the cast.
    const auto& config = mSkillData->SkillTemplateConfig;
    return config ? &config->CreateExecution(*this) : nullptr;
}

}  // namespace gf::Brav::Combat
