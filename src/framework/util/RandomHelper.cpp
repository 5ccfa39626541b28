/*
 * Draws numbers and indices from two generators: ranges and weighted picks advance Random::Game(),
 * while DrawGeneralIndex, and RandomNum through it, use Random::General().
 */
#include "framework/util/RandomHelper.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"

namespace gf::RandomHelper {

int RandomRange(int min, int max) {
    return Random::Game().Range(min, max);
}

float RandomRange(float min, float max) {
    return Random::Game().Range(min, max);
}

int RandomWeightsIndex(const std::vector<int>& weightsList) {
    return std::max(detail::DrawWeightedIndex(weightsList, true), 0);
}

int detail::DrawWeightedIndex(const std::vector<int>& weights, bool skipZeroWeights) {
    // The + 1 makes the sum itself drawable. Weights {0, 3, 2} draw 0 to 5: with zeros skipped, 0
    // to 3 give index 1 and 4 or 5 give index 2; unskipped, 0 gives index 0.
    int draw = RandomRange(0, std::accumulate(weights.begin(), weights.end(), 0) + 1);
    for (int index = 0; index < std::ssize(weights); ++index) {
        if (skipZeroWeights && weights[index] == 0) continue;
        if (weights[index] >= draw) return index;
        draw -= weights[index];
    }
    return -1;
}

std::size_t detail::DrawGeneralIndex(std::size_t count) {
    return Random::General().Range(0, static_cast<int>(count));
}

}  // namespace gf::RandomHelper

namespace gf::RandomData {

std::vector<int> RandomNum(int wantNum, int dataCount, bool duplicate) {
    std::vector<int> indices;
    if (dataCount <= 0) return indices;
    const int count = duplicate ? wantNum : std::min(wantNum, dataCount);
    // Repeats are redrawn, so the cap above is what lets this loop end when duplicates are
    // refused.
    while (std::ssize(indices) < count) {
        const int index = static_cast<int>(RandomHelper::detail::DrawGeneralIndex(dataCount));
        if (duplicate || std::ranges::count(indices, index) == 0) indices.push_back(index);
    }
    return indices;
}

}  // namespace gf::RandomData
