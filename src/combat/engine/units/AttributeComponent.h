#pragma once

#include "combat/engine/units/AttributeType.h"
#include "combat/engine/units/UnitComponent.h"
#include "framework/util/MathHelper.h"

#include <unordered_map>

namespace gf::Brav::Combat {

// A unit's integer attributes. Setting a sub-key recomputes its final value:
// (100 + FinalPct)% of (FinalAdd + (100 + Pct)% of (Base + Add)), truncated at both steps.
class AttributeComponent : public UnitComponent {
public:
    void Setup() override;

    int GetByKey(AttributeType key) const;
    int operator[](AttributeType key) const { return GetByKey(key); }
    // A percentage attribute as a fraction: 25 gives 0.25.
    float Fraction(AttributeType key) const { return static_cast<float>(GetByKey(key)) / 100.0f; }
    // Hp / MaxHP.
    float HpFraction() const;

    // Growth of MaxHP heals by as much.
    void Set(AttributeType key, int value);
    void Add(AttributeType key, int amount) { Set(key, GetByKey(key) + amount); }
    // Adds `amount` for Increase and subtracts it for Reduce. Answers false, changing nothing, for other operators.
    bool Modify(AttributeType key, OperatorType operation, int amount);
    // Damages or heals within 0..MaxHP. Refused while the unit is immune or has no Hp left.
    void AddHP(int hp);

    // Seconds per attack that the AttackSpeed amounts to. A read-out: the cooldown lives in AttackComponent.
    float mAttackInterval = 2.0f;

private:
    void Recompute(AttributeType finalKey);

    std::unordered_map<AttributeType, int> NumericDic;
};

// Truncates toward zero, saturating instead of overflowing. Not-a-number gives 0.
int Truncate(float value);

}  // namespace gf::Brav::Combat
