#pragma once

#include "combat/engine/talents/BuffExpandAbilityEntity.h"
#include "combat/engine/talents/TalentConfigs.h"

namespace gf::Brav::Combat {

class EffectEntity;

// The engine under every talent: watches an activate condition and an end condition and calls a hook for each.
class BuffExpandAbilityConditionTalent : public BuffExpandAbilityEntity {
public:
    void ActivateAbility() override;
    void Update(float dt) override;

protected:
    BuffExpandAbilityConditionTalent(BuffAbilityEntity& buff, const BuffExpandConfigConditionTalent& config)
        : BuffExpandAbilityEntity(buff, config), mConditions(config) {}

    // An HpP condition calls these on every tick for as long as it holds.
    virtual void OnActivateTalent() = 0;
    // `abilityEnd`: the talent is being destroyed, rather than its end condition having fired.
    virtual void OnEndTalent(bool abilityEnd) = 0;

    // The owner, or the owner's opponent, which may be null.
    UnitEntity* GetTargetUnit(bool isSelf) const;
    // Null when the effect is switched off.
    static EffectEntity* AddEffect(const EffectConfig& effectConfig, UnitEntity& targetUnit);
    static void RemoveEffect(EffectEntity* effectEntity);
    // The configured effects of an activation, on the owner and on `target`.
    void ShowEffects(UnitEntity& target) const;
    // Lights or dims the talent's badge.
    void NotifyStatus(bool isActive) const;
    // The effect has run out. A buff that is not one of the rooster's talents goes on the next tick.
    void RunOut();
    const std::string& BuffId() const { return mBuffAbility.mBuffData->Id; }

private:
    void EndAbility() override;
    void ExecEventHandler(EventTriggerType eventType) override;
    void Arm(const TriggerCondiftion& condition, const std::function<void()>& fire);
    // Every attempt, successful or not, restarts a delayed end.
    void Activate();
    bool CheckTrigger(const TriggerCondiftion& condition) const;

    const BuffExpandConfigConditionTalent& mConditions;
    std::int64_t mEndTimer = -1;
    bool mIsWillDestory = false;
};

}  // namespace gf::Brav::Combat
