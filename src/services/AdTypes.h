/*
 * Says what kind of ad is meant and how its showing ended.
 */
#pragma once

#include "engine/data/Enum.h"

namespace gf {

enum class AdType { NONE, BANNER, INTERSTITIAL, REWARD };

enum class AdCloseType { NONE, LOAD_FAILED, CLOSE, FINISHED };
GF_ENUM(AdCloseType, NONE, LOAD_FAILED, CLOSE, FINISHED);

}  // namespace gf
