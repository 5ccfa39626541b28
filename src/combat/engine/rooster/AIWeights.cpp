/*
 * Turns a snapshot of the fight into five integer odds for the computer opponent's next action.
 * Both rule sets start from base weights and pass through the same habits. The campaign rules
 * close attacks off before the habits, while the PvP rules open them afterwards with a dominant
 * weight.
 */
#include "combat/engine/rooster/AIWeights.h"

#include "engine/core/Log.h"

namespace gf::Brav::Combat {

namespace {

using enum AIActionType;

constexpr float kTouchingGap = 0.2f;
constexpr float kCloseGap = 2;

struct CampaignTemper {
    int attackWeight;
    float skillRange;
    float attackRange;
    float peckRange;
    float backOffLimit;
    int closeAttackMultiplier;
    int retreatMultiplier;
};

// By AIDifficultyLevel. An easy opponent attacks from further than it can reach.
constexpr std::array<CampaignTemper, 3> kCampaignTempers{{
    {300, 2.5f, 2.5f, 1, 4, 6, 2},
    {100, 4, 3, 2, 6, 1, 1},
    {50, 6, 5, 3, 10, 1, 1},
}};

// Truncates towards zero: 25 halved gives 12.
void Scale(int& weight, float factor) {
    weight = static_cast<int>(static_cast<float>(weight) * factor);
}

// The habits both rule sets share: keep within reach, press a close opponent, vary, and dodge.
void ApplyHabits(AIWeights& weights, const AISituation& now, const CampaignTemper& temper) {
    if (now.isNearBorder || now.gap >= temper.backOffLimit) {
        weights[MoveBackward] = 0;
    }
    if (now.gap <= kTouchingGap) {
        weights[MoveForward] = 0;
    }
    if (now.gap <= kCloseGap && now.isAttackReady) {
        weights[NormalAttack] *= temper.closeAttackMultiplier;
    }
    // Weights are rebuilt for each decision, so the halving does not pile up. Stand is never
    // zeroed and keeps at least 50, so the odds cannot all be zero.
    if (now.lastAction != None) {
        Scale(weights[now.lastAction], 0.5f);
    }
    if (now.isTargetAttacking) {
        weights[MoveBackward] *= temper.retreatMultiplier;
    }
}

bool isGoodRange(float distance, Range range) {
    Log::Debug("isGoodRange == dis == {}|{}|{}", distance, range.Start, range.End);
    return range.ContainValue(distance);
}

Range PvpAttackRange(AttackType kind) {
    switch (kind) {
        case AttackType::HeavyAttack: return {0, 2.75f};
        case AttackType::JumpAttack: return {0, 1.7f};
        default: return {0, 1.1f};
    }
}

}  // namespace

AIWeights AIWeights::ForCampaign(const AISituation& now, AIDifficultyLevel difficulty) {
    constexpr int kCloseInMultiplier = 6;
    const CampaignTemper& temper = kCampaignTempers.at(static_cast<std::size_t>(difficulty));
    // On Normal with a gap of 2.5, a NormalAttack is out of reach (2) but a HeavyAttack is within
    // it (3). Out of reach with something ready, MoveForward rises from 100 to 600.
    const bool isInReach =
        now.gap <= (now.nextAttack == AttackType::NormalAttack ? temper.peckRange : temper.attackRange);

    AIWeights weights{{100, 100, 100, temper.attackWeight, temper.attackWeight}};
    if (!now.isSkillReady || now.gap > temper.skillRange) {
        weights[SkillAttack] = 0;
    }
    if (!now.isAttackReady || !isInReach) {
        weights[NormalAttack] = 0;
    }
    if ((now.isAttackReady || now.isSkillReady) && !isInReach) {
        weights[MoveForward] *= kCloseInMultiplier;
    }
    ApplyHabits(weights, now, temper);
    return weights;
}

AIWeights AIWeights::ForPvp(const AISituation& now) {
    constexpr int kOpeningWeight = 1000;
    AIWeights weights{{100, 300, 100, 0, 0}};
    ApplyHabits(weights, now, kCampaignTempers.at(static_cast<std::size_t>(AIDifficultyLevel::Diffcult)));
    // Without other habits at work, forward becomes 1500 and backward 20.
    if (now.lastAction == SkillAttack && now.isRadicalSkill) {
        weights[MoveForward] *= 5;
        Scale(weights[MoveBackward], 0.2f);
    }
    // Returning here leaves both attack weights at 0, so a fallen target is not attacked.
    if (now.isTargetDown) {
        Log::Debug("mTargetUnit.mIsFall mTargetUnit.mIsFall mTargetUnit.mIsFall mTargetUnit.mIsFall");
        return weights;
    }
    // Set after the habits, so repeating an attack does not halve this weight.
    if (now.isSkillReady && isGoodRange(now.gap, now.skillRange)) {
        weights[SkillAttack] = kOpeningWeight;
    }
    if (now.isAttackReady && isGoodRange(now.gap, PvpAttackRange(now.nextAttack))) {
        weights[NormalAttack] = kOpeningWeight;
    }
    return weights;
}

}  // namespace gf::Brav::Combat
