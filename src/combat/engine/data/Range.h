#pragma once

#include <limits>

#include "engine/data/Fields.h"

namespace gf::Brav::Combat {

// A closed interval.
struct Range {
    void Describe(Fields& fields) { GF_FIELDS(fields, Start, End); }
    bool ContainValue(float value) const { return Start <= value && value <= End; }

    float Start = 0;
    float End = 0;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    static constexpr Range Max() { return {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()}; }
    float Diff() const { return End - Start; }
};

}  // namespace gf::Brav::Combat
