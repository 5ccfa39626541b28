#pragma once

#include "combat/engine/CombatTypes.h"
#include "combat/engine/data/Range.h"

#include <array>
#include <cstddef>

namespace gf::Brav::Combat {

enum class AIActionType { None, Stand, MoveForward, MoveBackward, NormalAttack, SkillAttack };
GF_ENUM(AIActionType, None, Stand, MoveForward, MoveBackward, NormalAttack, SkillAttack);

enum class AIDifficultyLevel { Diffcult, Normal, Easy };

// What the computer opponent knows when it decides.
struct AISituation {
    // Between the two bodies; negative when they are pressed together.
    float gap = 0;
    AttackType nextAttack = AttackType::NormalAttack;
    AIActionType lastAction = AIActionType::None;
    bool isAttackReady = false;
    bool isSkillReady = false;
    bool isNearBorder = false;
    bool isTargetAttacking = false;
    bool isTargetDown = false;
    // The skill is one to be followed by a rush forward.
    bool isRadicalSkill = false;
    Range skillRange{1, 2};
};

// The odds of the five actions, in the order of AIActionType.
struct AIWeights {
    static AIWeights ForCampaign(const AISituation& situation, AIDifficultyLevel difficulty);
    static AIWeights ForPvp(const AISituation& situation);

    int& operator[](AIActionType action) { return values.at(static_cast<std::size_t>(action) - 1); }

    std::array<int, 5> values{};
};

}  // namespace gf::Brav::Combat
