/*
 * Computes damage, knock-down and stand-up chances and the campaign balance from attributes and
 * plain numbers. The functions keep no state and change no attribute, so the caller chains the
 * steps and applies the result. Their order matters, because each step that returns damage drops
 * the fraction.
 */
#include "combat/engine/rooster/DamageRule.h"

#include "combat/engine/units/AttributeComponent.h"
#include "combat/engine/units/UnitEntity.h"

#include <algorithm>

namespace gf::Brav::Combat::DamageRule {

namespace {

int Scaled(int value, float factor) {
    return Truncate(factor * static_cast<float>(value));
}

float MeleeBonus(const AttributeComponent& attacker, AttackType kind) {
    switch (kind) {
        case AttackType::NormalAttack: return attacker.Fraction(AttributeType::NormalAttackDamage);
        case AttackType::HeavyAttack: return attacker.Fraction(AttributeType::HeavyAttackDamage);
        case AttackType::JumpAttack: return attacker.Fraction(AttributeType::JumpAttackDamage);
        // Other kinds get no bonus, so their raw damage is plain AttackPower.
        default: return 0;
    }
}

// From 0 (the defender has all the Momentum) to 2. Not-a-number when neither has any, which fails every roll.
float MomentumEdge(const AttributeComponent& attacker, const AttributeComponent& defender) {
    const auto a = static_cast<float>(attacker[AttributeType::Momentum]);
    const auto b = static_cast<float>(defender[AttributeType::Momentum]);
    // Momentum of 300 against 100 gives 1 + 200 / 400 = 1.5; equal values give 1.
    return 1 + (a - b) / (a + b);
}

}  // namespace

int MeleeDamage(const AttributeComponent& attacker, AttackType kind) {
    return Scaled(attacker[AttributeType::AttackPower], 1 + MeleeBonus(attacker, kind));
}

int RateDamage(const UnitEntity& attacker, float rate) {
    return Scaled(attacker.mAttributeComponent->GetByKey(AttributeType::AttackPower), rate);
}

int AfterDefense(int rawDamage, int defense) {
    constexpr float kFullDamageRatio = 1.6f;
    constexpr float kMaxPenetration = 20;
    const auto raw = static_cast<float>(rawDamage);
    // The floor of 1 keeps a defence of zero or less from dividing by zero or turning the sign.
    const float penetration = raw / (static_cast<float>(std::max(defense, 1)) * kFullDamageRatio) + 1;
    // Against a defence of 100, a raw 80 gives 1.5 x 0.5 x 80 = 60 and a raw 160 gives all 160.
    // The outer limit keeps larger blows from exceeding their raw damage.
    return std::min(Truncate(std::min(penetration, kMaxPenetration) * 0.5f * raw), rawDamage);
}

int AfterSkillModifiers(int damage, const AttributeComponent& attacker, const AttributeComponent& defender) {
    // Truncated before the resistance: 15 with a bonus of 50% becomes 22, and 10% resistance
    // leaves 19, where a single multiplication would give 20.
    const int boosted = Scaled(damage, 1 + attacker.Fraction(AttributeType::SkillDamage));
    return Scaled(boosted, 1 - defender.Fraction(AttributeType::SkillResist));
}

int AfterCrit(int damage, const AttributeComponent& attacker) {
    return Scaled(damage, 1 + attacker.Fraction(AttributeType::CritMultiplier));
}

float FallChance(const AttributeComponent& attacker, const AttributeComponent& defender, int damage, float hpBefore) {
    constexpr float kTypicalBlow = 0.1f;
    // `hpBefore` is a fraction like HpFraction, which must already include this hit. Falling from
    // 0.5 to 0.3 gives 0.6.
    const float weariness = 1 - (defender.HpFraction() + hpBefore) / 2;
    // A loss of 200 from a MaxHP of 1000 counts as 2 typical blows, so the chance can exceed 1.
    const float blow = static_cast<float>(damage) / static_cast<float>(defender[AttributeType::MaxHP]) / kTypicalBlow;
    return weariness * MomentumEdge(attacker, defender) * blow + defender.Fraction(AttributeType::FallPR);
}

float StandUpChance(const AttributeComponent& attacker, const AttributeComponent& defender, float hpBefore) {
    const float vigour = (defender.HpFraction() + hpBefore) / 2;
    return vigour * MomentumEdge(attacker, defender) + defender.Fraction(AttributeType::StandUpPR);
}

float BalanceFactor(float ownPower, float opponentPower) {
    constexpr float kFullMargin = 1000;
    constexpr float kMaxFactor = 10;
    // Written as a negation so that a not-a-number power also gives 1.
    if (!(ownPower > opponentPower)) {
        return 1;
    }
    const float margin = ownPower - opponentPower;
    const float ratio = ownPower / opponentPower;
    // Powers of 1500 and 1000 give 500 x 0.5 / 1000 + 1 = 1.25. From a margin of 1000 on the plain
    // ratio applies, and both forms agree there, so the factor doesn't jump.
    return std::min(margin < kFullMargin ? margin * (ratio - 1) / kFullMargin + 1 : ratio, kMaxFactor);
}

}  // namespace gf::Brav::Combat::DamageRule
