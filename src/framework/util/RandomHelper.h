#pragma once

#include <cstddef>
#include <vector>

// Random ranges and picks, drawn from the engine's generator. Where nothing can be picked the answer is `T{}`.
namespace gf::RandomHelper {

// In [min, max); equal bounds give `min`.
int RandomRange(int min, int max);
// In [min, max].
float RandomRange(float min, float max);

// An index drawn by weight, never one of weight 0; 0 when there is no other. The draw runs from 0 to the sum
// inclusive, so the first candidate has one chance more than its weight.
int RandomWeightsIndex(const std::vector<int>& weightsList);

namespace detail {
// The first index whose running total reaches the draw, or -1.
int DrawWeightedIndex(const std::vector<int>& weights, bool skipZeroWeights);
// In [0, count), from the general-purpose generator, which leaves the engine's sequence alone.
std::size_t DrawGeneralIndex(std::size_t count);
}  // namespace detail

// An element with an index in [min, max); a `max` of -1 stands for the length of the list.
template <class T>
T RandomItem(const std::vector<T>& list, int min = 0, int max = -1) {
    if (list.empty()) return T{};
    return list.at(RandomRange(min, max == -1 ? static_cast<int>(list.size()) : max));
}

// Like RandomWeightsIndex, except that a draw of 0 picks the first element even if its weight is 0. The odds of the
// computer opponent count on that.
template <class T>
T RandomItemByWeights(const std::vector<T>& list, const std::vector<int>& weightsList) {
    if (list.size() != weightsList.size()) return T{};
    const int index = detail::DrawWeightedIndex(weightsList, false);
    return index < 0 ? T{} : list[index];
}

// A shuffled copy.
template <class T>
std::vector<T> RandomSortList(const std::vector<T>& listT) {
    std::vector<T> shuffled;
    shuffled.reserve(listT.size());
    for (const T& item : listT) shuffled.insert(shuffled.begin() + detail::DrawGeneralIndex(shuffled.size() + 1), item);
    return shuffled;
}

}  // namespace gf::RandomHelper

namespace gf::RandomData {

// `wantNum` indices in [0, dataCount). Without repeats there are at most `dataCount` of them.
std::vector<int> RandomNum(int wantNum, int dataCount, bool duplicate);

}  // namespace gf::RandomData
