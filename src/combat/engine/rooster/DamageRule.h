#pragma once

#include "combat/engine/CombatTypes.h"

namespace gf::Brav::Combat {

class AttributeComponent;
class UnitEntity;

// The arithmetic of a hit. Everything is single precision and truncates at each step.
namespace DamageRule {

// The raw damage of a melee attack: AttackPower plus the attacker's bonus for that kind.
int MeleeDamage(const AttributeComponent& attacker, AttackType kind);
// The raw damage of a skill or talent: `rate` times the attacker's AttackPower as it is now.
int RateDamage(const UnitEntity& attacker, float rate);
// What gets through the defence: all of a raw damage of 1.6 x defence or more, and at least half of a smaller one.
int AfterDefense(int rawDamage, int defense);
// Applies the attacker's SkillDamage, then the defender's SkillResist.
int AfterSkillModifiers(int damage, const AttributeComponent& attacker, const AttributeComponent& defender);
int AfterCrit(int damage, const AttributeComponent& attacker);

// The chance that a hit which left the defender between 0 and half its Hp knocks it down.
float FallChance(const AttributeComponent& attacker, const AttributeComponent& defender, int damage, float hpBefore);
// The chance that such a defender gets up at one try.
float StandUpChance(const AttributeComponent& attacker, const AttributeComponent& defender, float hpBefore);

// What a campaign fight multiplies the stronger rooster's stats by. 1 for a rooster that is not the stronger.
float BalanceFactor(float ownPower, float opponentPower);

}  // namespace DamageRule

}  // namespace gf::Brav::Combat
