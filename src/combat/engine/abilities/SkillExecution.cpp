/*
 * Runs the part of a cast that skills share, as coroutines around the template's own work. Release
 * goes from sound and effect through the wait to SkillExecuting, and the template closes the cast
 * with EndExecuteWithSkillAfter.
 */
#include "combat/engine/abilities/SkillExecution.h"

#include "combat/engine/actions/EventExecution.h"
#include "combat/engine/effects/EffectEntity.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/core/Log.h"

namespace gf::Brav::Combat {

SkillExecution::SkillExecution(SkillAbilityEntity& ability) : mSkillAbility(ability), mSkillData(*ability.mSkillData) {
    mExecutor = &ability.mOwnerUnit;
    Log::Debug("创建技能执行器:{}", mSkillData.Name);
}

void SkillExecution::OnDestroy() {
    RoosterExecution::OnDestroy();
    Log::Debug("销毁技能执行器:{}", mSkillData.Name);
}

Task SkillExecution::Release() {
    PlaySoundAfter(mSkillData.mSkillAudioClip, mSkillData.mAudioDelay);
    EffectEntity::Spawn(mSkillData.mSkillReleaseEffect, *mExecutor);
    // The cooldown starts before the wait and runs during it: with a ColdTime of 5 and a wait of
    // 1, about 4 seconds are left when SkillExecuting begins.
    mSkillAbility.mCooldownTime = mSkillData.ColdTime;
    PlayAnimation();
    co_await WaitSkillBefore();
    SkillExecuting();
}

Task SkillExecution::EndExecuteWithSkillAfter() {
    if (mIsInSkillAfter || !mIsInited) co_return;
    // Set before the wait, so that a second call during it returns at once instead of ending the
    // cast again.
    mIsInSkillAfter = true;
    co_await WaitSkillAfter();
    EndExecute();
}

ExecutionEntity* SkillExecution::CreateEventExecution(const EventData& eventData, UnitEntity& executor,
                                                      UnitEntity* targetUnit, Vec3 targetPosition) {
    const ExecData execData{.mSkillReleaseUnit = &executor,
                            .mSkillAttackedUnit = targetUnit,
                            .mSkillAbilityEntity = &mSkillAbility,
                            .mInputPoint = targetPosition};
    return EventExecution::CreateFor(eventData, execData, executor);
}

}  // namespace gf::Brav::Combat
