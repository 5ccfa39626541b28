#pragma once

#include <span>

namespace gf {

struct Static_BeautyContest_t;
struct Static_Cock_t;

// How one contestant will do. All is decided before the first one walks on.
struct MatchCockInfo {
    int mFirstScore = 0;  // For its looks.
    int mActionType = 0;  // Its move, 0 to 2; a higher one earns more.
    bool mIsTransform = false;
    int mResultScore = 0;
    const Static_BeautyContest_t* mBeautyConstestInfo = nullptr;  // Its introduction, if it has one.
};

namespace Judging {

// The player's rooster of the first species turns into the second on stage, and outshines everyone.
inline constexpr int mTranformCockId = 1205;
inline constexpr int mTranformToCockId = 1005;

// Without the introduction.
MatchCockInfo Score(const Static_Cock_t& species, bool isPlayer);
// The index of the best result; of equals, the first.
int Winner(std::span<const MatchCockInfo> contestants);

}  // namespace Judging
}  // namespace gf
