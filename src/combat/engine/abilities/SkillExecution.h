#pragma once

#include "combat/engine/abilities/SkillAbilityEntity.h"
#include "combat/engine/rooster/RoosterExecution.h"
#include "engine/core/Math.h"

namespace gf::Brav::Combat {

struct EventData;

// One cast of a skill, a child of the caster. It plays the release sound and effect, starts the cooldown, calls
// PlayAnimation, waits mBehindShakeTime and then hands over to the template's SkillExecuting.
class SkillExecution : public RoosterExecution {
public:
    explicit SkillExecution(SkillAbilityEntity& ability);

    SkillAbilityEntity& mSkillAbility;
    const SkillDataObject& mSkillData;
    // Set by the releaser before BeginExecute.
    UnitEntity* mInputTarget = nullptr;
    Vec3 mInputPoint{0};

protected:
    virtual void PlayAnimation() {}
    virtual void SkillExecuting() = 0;

    // Waits mAfterShakeTime and ends. Only the first call on a begun execution counts.
    Task EndExecuteWithSkillAfter();
    [[nodiscard]] Task WaitSkillBefore() { return WaitAsync(mSkillData.mBehindShakeTime); }
    [[nodiscard]] Task WaitSkillAfter() { return WaitAsync(mSkillData.mAfterShakeTime); }
    // What runs the action list for this skill, not yet begun; null for an empty list.
    ExecutionEntity* CreateEventExecution(const EventData& eventData, UnitEntity& executor, UnitEntity* targetUnit,
                                          Vec3 targetPosition);

    void Executing() final { Release(); }
    void OnDestroy() override;

private:
    Task Release();

    bool mIsInSkillAfter = false;
};

// The body of every SkillConfigBase::CreateExecution. The execution's constructor takes the ability and the config.
template <class Execution, class Config>
SkillExecution& MakeSkillExecution(SkillAbilityEntity& ability, const Config& config) {
    return Entity::CreateWithParent<Execution>(*ability.Parent(), ability, config);
}

}  // namespace gf::Brav::Combat
