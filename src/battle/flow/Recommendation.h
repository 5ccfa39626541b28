#pragma once

#include <cstddef>
#include <vector>

namespace gf {

struct SortCock {
    int Gap = 0;  // Its fight power less the opponent's.
    bool isResting = false;
};

// Which of the roosters, strongest first, to send into a level of a chapter of `levelCount` levels.
//
// Winners rest until the chapter ends, so the strongest are saved for the later levels: of as many as there are levels
// left, this is the weakest that still matches the opponent. Failing that it is the strongest that is free.
size_t RecommendCock(const std::vector<SortCock>& cocks, int levelCount);

}  // namespace gf
