#pragma once

#include "combat/engine/ai/AIComponent.h"
#include "combat/engine/rooster/AIWeights.h"

namespace gf::Brav::Combat {

// The computer opponent. Whenever its rooster is free it picks one of five actions by weighted chance. It drives
// every enemy, and the player's rooster under automatic fighting; it finds the target for a steered rooster too.
class CustomAIComponent : public AIComponent {
public:
    void Update(float dt) override;

    // The gap between the two roosters along x; the largest float without a target.
    float mTargetDistX() const;

    AIActionType mLastAIActionType = AIActionType::None;
    // None between actions.
    AIActionType mCurAIActionType = AIActionType::None;
    // For campaign fights only.
    AIDifficultyLevel mAIDifficultyLevel = AIDifficultyLevel::Diffcult;
    // Which of the behaviour's mNormalAttackList comes next.
    std::size_t mNormalAttackIndex = 0;

private:
    bool CanDecide() const;
    AISituation Observe(bool isPvp) const;
    // One campaign decision, and one PvP decision.
    void ExecNextAction();
    void ThinkNextAction(bool isMoving);
    void CarryOut(AIActionType action);
    void ExecCockStand(float seconds);
    void ExecCockMove(float targetX);
    void ExecNormalAttack();
    void ExecReleaseSkill();
};

// Throws for a unit that is no rooster.
CustomAIComponent& AIOf(const UnitEntity& unit);

}  // namespace gf::Brav::Combat
