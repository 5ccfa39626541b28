/*
 * Stores a unit's integer attributes in one map and keeps the derived ones up to date. Setup feeds
 * the unit's base values through Set; writing a sub-key there triggers Recompute, which stores the
 * final value and then refreshes the attack interval or adjusts Hp. A changed Hp raises the
 * battle's Hp event from Set.
 */
#include "combat/engine/units/AttributeComponent.h"

#include "combat/engine/BattleContext.h"
#include "combat/engine/data/UnitDataObject.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace gf::Brav::Combat {

namespace {

enum class SubKey { Base = 1, Add, Pct, FinalAdd, FinalPct };

// Splits a sub-key into its parts: 10013 / 10 is 1001, MaxHP, and 10013 % 10 is 3, Pct.
constexpr int kSubKeysPerKey = 10;
// Keeps the divisor of the attack interval above 0 and the interval at 5 seconds or less.
constexpr int kSlowestAttackSpeed = 20;

template <class Wide>
int Saturate(Wide value) {
    return static_cast<int>(std::clamp<Wide>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int Truncate(float value) {
    // Not-a-number is caught first because converting it to int is undefined. A double holds both
    // int limits exactly, so the clamp is precise.
    return std::isnan(value) ? 0 : Saturate<double>(value);
}

void AttributeComponent::Setup() {
    const UnitDataObject& data = *mOwnerUnit().mUnitDataObject;
    for (const AttributeValue& attribute : data.mUnitAttributeList) {
        if (static_cast<int>(attribute.AttributeType) % kSubKeysPerKey == static_cast<int>(SubKey::Base)) {
            Set(attribute.AttributeType, attribute.Value);
        } else {
            Log::Debug("初始化属性只能设置基础值：{}", data.Id);
        }
    }
}

// A key that was never set reads as 0 and is not inserted.
int AttributeComponent::GetByKey(AttributeType key) const {
    const auto found = NumericDic.find(key);
    return found != NumericDic.end() ? found->second : 0;
}

float AttributeComponent::HpFraction() const {
    return static_cast<float>(GetByKey(AttributeType::Hp)) / static_cast<float>(GetByKey(AttributeType::MaxHP));
}

void AttributeComponent::Set(AttributeType key, int value) {
    // An unchanged value stops here, with no recomputation and no Hp event.
    if (GetByKey(key) == value) {
        return;
    }
    NumericDic[key] = value;
    if (key >= AttributeType::Max) {
        Recompute(static_cast<AttributeType>(static_cast<int>(key) / kSubKeysPerKey));
    } else if (key == AttributeType::Hp) {
        mOwnerUnit().Battle().RaiseHpChanged(mOwnerUnit());
    }
}

bool AttributeComponent::Modify(AttributeType key, OperatorType operation, int amount) {
    if (operation != OperatorType::Increase && operation != OperatorType::Reduce) {
        return false;
    }
    Add(key, operation == OperatorType::Increase ? amount : -amount);
    return true;
}

// Works in 64 bits and saturates at the end. Base 100, Add 20 and Pct 50 give 180; FinalAdd 10 and
// FinalPct 10 then give 110 * 190 / 100 = 209.
void AttributeComponent::Recompute(AttributeType finalKey) {
    const auto sub = [&](SubKey subKey) -> std::int64_t {
        const int key = static_cast<int>(finalKey) * kSubKeysPerKey + static_cast<int>(subKey);
        return GetByKey(static_cast<AttributeType>(key));
    };
    const std::int64_t scaled = (sub(SubKey::Base) + sub(SubKey::Add)) * (sub(SubKey::Pct) + 100) / 100;
    const int value = Saturate((sub(SubKey::FinalPct) + 100) * (sub(SubKey::FinalAdd) + scaled) / 100);
    // On the first computation the previous value is 0, so a new unit's MaxHP counts entirely as
    // growth and fills its Hp.
    const int previous = std::exchange(NumericDic[finalKey], value);

    if (finalKey == AttributeType::AttackSpeed) {
        mAttackInterval = 100.0f / static_cast<float>(std::max(value, kSlowestAttackSpeed));
    } else if (finalKey == AttributeType::MaxHP) {
        // At 30 of 100 Hp, raising MaxHP to 120 gives 50 Hp. Lowering it to 100 again leaves the
        // 50, and lowering it to 40 cuts Hp to 40.
        const std::int64_t growth = std::max<std::int64_t>(std::int64_t{value} - previous, 0);
        Set(AttributeType::Hp,
            std::min(Saturate(std::max<std::int64_t>(GetByKey(AttributeType::Hp) + growth, 0)), value));
    }
}

void AttributeComponent::AddHP(int hp) {
    const int current = GetByKey(AttributeType::Hp);
    if (mOwnerUnit().mIsImmuneDamage() || current <= 0) {
        return;
    }
    // The sum is taken in 64 bits, so a huge hit or heal cannot wrap around. The floor of 0 is
    // applied last.
    Set(AttributeType::Hp, std::max(0, std::min(Saturate(std::int64_t{current} + hp), GetByKey(AttributeType::MaxHP))));
    Log::Debug("Hp={}", GetByKey(AttributeType::Hp));
}

}  // namespace gf::Brav::Combat
