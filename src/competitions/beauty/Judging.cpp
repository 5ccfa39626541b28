/*
 * Scores each contestant from its species' glamour, some luck and a random move; Winner then
 * compares only those totals, so scoring must come first.
 */
#include "competitions/beauty/Judging.h"

#include <algorithm>

#include "framework/util/RandomHelper.h"
#include "tables/roosters/StaticCock.h"

namespace gf::Judging {
namespace {

constexpr int kMoves = 3;
constexpr int kPointsPerMove = 20;
constexpr float kTransformBonus = 601, kTransformJitter = 0.2f;
constexpr float kMaxFavour = 0.2f;

}  // namespace

MatchCockInfo Score(const Static_Cock_t& species, bool isPlayer) {
    using RandomHelper::RandomRange;
    MatchCockInfo match;
    match.mActionType = RandomRange(0, kMoves);
    match.mIsTransform = isPlayer && species.ID == mTranformCockId;

    int glamour = species.Glamour;
    if (match.mIsTransform)
        glamour += static_cast<int>(kTransformBonus + RandomRange(-kTransformJitter, kTransformJitter));
    // Glamour 200 with a favour of 0.125 gives 225, and move 2 then adds 40 for a total of 265.
    match.mFirstScore = static_cast<int>((1 + RandomRange(0.0f, kMaxFavour)) * static_cast<float>(glamour));
    match.mResultScore = match.mFirstScore + match.mActionType * kPointsPerMove;
    return match;
}

int Winner(std::span<const MatchCockInfo> contestants) {
    const auto best = std::ranges::max_element(contestants, {}, &MatchCockInfo::mResultScore);
    // An empty span gives 0, which is then no valid index.
    return static_cast<int>(best - contestants.begin());
}

}  // namespace gf::Judging
