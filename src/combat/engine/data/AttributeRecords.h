#pragma once

#include <algorithm>
#include <vector>

#include "combat/engine/units/AttributeType.h"
#include "framework/util/MathHelper.h"

namespace gf {
class Fields;
}

namespace gf::Brav::Combat {

// The entry of a per-level list. Levels count from 1, and those beyond the list repeat its last entry.
// Throws for an empty list or a level below 1.
template <class T>
T AtLevel(const std::vector<T>& values, int level) {
    return values.at(static_cast<std::size_t>(std::min(level, static_cast<int>(values.size())) - 1));
}

struct AttributeValue {
    void Describe(Fields& fields);

    Combat::AttributeType AttributeType{};
    int Value = 0;
};

// A change that a buff holds. It names a sub-key; only Increase and Reduce act.
struct AttributeModify {
    void Describe(Fields& fields);

    AttributeType NumericType{};
    gf::OperatorType OperatorType = gf::OperatorType::Increase;
    int Value = 0;
};

// The same for a talent, with a value per star.
struct AttributeModifyWithLevel {
    void Describe(Fields& fields);
    int GetValue(int level) const { return AtLevel(Values, level); }

    AttributeType NumericType{};
    gf::OperatorType OperatorType = gf::OperatorType::Increase;
    std::vector<int> Values;
};

}  // namespace gf::Brav::Combat
