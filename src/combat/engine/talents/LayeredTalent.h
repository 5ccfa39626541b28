#pragma once

#include "combat/engine/talents/BuffExpandAbilityConditionTalent.h"

namespace gf::Brav::Combat {

class SkillAbilityEntity;

// A talent that counts its activations in layers, up to a cap, and loses them again by its end condition.
class LayeredTalent : public BuffExpandAbilityConditionTalent {
protected:
    LayeredTalent(BuffAbilityEntity& buff, const LayeredTalentConfig& config)
        : BuffExpandAbilityConditionTalent(buff, config), mLayerConfig(config) {}

    void OnEndTalent(bool abilityEnd) final;
    virtual void OnLayersRemoved(int /*count*/) {}

    bool CanAddLayer() const;
    // The first layer puts mBuffEffect on `target`.
    void AddLayer(UnitEntity& target);
    bool RollChance() const;

private:
    const LayeredTalentConfig& mLayerConfig;
    bool mIsActivated = false;
    int mCurLayer = 0;
    EffectEntity* mBuffEffect = nullptr;
};

// A layered talent whose effect also has to pass a cooldown and a chance, and needs the player's rooster to have a
// skill, whichever side owns the talent. An attempt that fails any of these still adds its layer.
class ChanceTalent : public LayeredTalent {
public:
    void Update(float dt) override;

protected:
    ChanceTalent(BuffAbilityEntity& buff, const ChanceTalentConfig& config)
        : LayeredTalent(buff, config), mChanceConfig(config) {}

    // Runs on every attempt that has a target.
    virtual void OnAttempt(UnitEntity& target) { ShowEffects(target); }
    // What the log says, before the buff's id, of an attempt that succeeds.
    virtual const char* ActivationNotice() const { return "激活天赋："; }
    virtual void Perform(UnitEntity& target, SkillAbilityEntity& playerSkill) = 0;

private:
    void OnActivateTalent() final;

    const ChanceTalentConfig& mChanceConfig;
    float mCurCooldownBuiltIn = 0;
};

}  // namespace gf::Brav::Combat
