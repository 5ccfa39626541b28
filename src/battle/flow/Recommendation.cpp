/*
 * Picks a rooster in one pass down a strongest-first list.
 */
#include "battle/flow/Recommendation.h"

#include <algorithm>
#include <optional>

namespace gf {

size_t RecommendCock(const std::vector<SortCock>& cocks, int levelCount) {
    auto levelsLeft = levelCount - std::ranges::count_if(cocks, &SortCock::isResting);
    std::optional<size_t> best;
    for (size_t i = 0; i < cocks.size(); ++i) {
        if (cocks[i].isResting) continue;
        // With gaps of 300, 120 and -50 and three levels left, the third rooster ends the search
        // and index 1 is returned.
        if (cocks[i].Gap < 0) return best.value_or(i);
        if (!best || cocks[i].Gap < cocks[*best].Gap) best = i;
        if (--levelsLeft <= 0) break;
    }
    // Index 0 is also the answer when the list is empty or all are resting.
    return best.value_or(0);
}

}  // namespace gf
