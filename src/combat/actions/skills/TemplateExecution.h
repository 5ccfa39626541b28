#pragma once

#include "combat/engine/abilities/SkillExecution.h"
#include "combat/engine/actions/Action_CockRangeDamage.h"

namespace gf::Brav::Combat {

class EffectEntity;

// What the casts of the skill templates share. Any hit can end a cast at any of its waits, so whatever it holds (an
// action, an effect, immunity) goes through this class, whose teardown lets go of it.
class TemplateExecution : public SkillExecution {
public:
    using SkillExecution::SkillExecution;

protected:
    // The template's body.
    virtual Task Cast() = 0;
    void OnDestroy() override;

    int SkillDamage(float rate) const;
    // Hits the opponent if it stands nearer than `range`.
    void HitWithin(float range, float rate, float extraRepelLen);
    // Does nothing without a buff. A duration of 0 lasts for the rest of the fight.
    void AddSelfBuff(const std::shared_ptr<const BuffDataObject>& buff, float duration);
    // An area hit at the entry's place ahead of where the caster stands now.
    Action_CockRangeDamage AreaHit(const RangeDamageConfig& entry, float range, float rate) const;

    void PlayOncePose();
    void PlayLoopPose();
    void StopPose();

    // Holds one count of the caster's ImmuneDamage, or gives it back.
    void SetImmune(bool isImmune);
    // Shows an effect at the caster until RemoveEffect. One held before is left to run out.
    void HoldEffect(const EffectConfig& effect);
    void RemoveEffect();
    // For a picture that faces right.
    void MirrorForEnemy(const EffectEntity* effect) const;
    // Makes a begun action end with this cast at the latest. Waiting for it returns in that case too.
    Task HoldAction(ExecutionEntity& action);

    // Calls `build` once `delay` has passed, unless the cast ends first; at once when there is no delay.
    void Schedule(float delay, std::function<void()> build);
    // Starts the after-cast wait once everything scheduled has been built.
    Task EndAfterSchedule();

    static constexpr float kScheduleMargin = 0.1f;

    EffectEntity* mEffectEntity = nullptr;

private:
    void SkillExecuting() final { Cast(); }

    ExecutionEntity* mCurExecutionEntity = nullptr;
    bool mHoldsImmunity = false;
    float mLongestDelay = 0;
};

// A cast with the settings of its template, which its skill's record keeps alive.
template <class Config, class Base = TemplateExecution>
class ConfiguredExecution : public Base {
public:
    ConfiguredExecution(SkillAbilityEntity& ability, const Config& config) : Base(ability), mSkillConfig(config) {}

protected:
    const Config& mSkillConfig;
};

}  // namespace gf::Brav::Combat
