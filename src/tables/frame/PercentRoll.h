#pragma once

#include "framework/util/RandomHelper.h"

namespace gf {

// A whole number from 0 to 100, both included.
inline int PercentRoll() {
    return RandomHelper::RandomRange(0, 101);
}

}  // namespace gf
