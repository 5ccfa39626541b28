#pragma once

#include <vector>

namespace gf {

// A bundle of rewards, as the reward pop-up shows it. Never saved.
struct RewardInfo {
    void AddProps(int propsID, int count) {
        propsIDs.push_back(propsID);
        propsCounts.push_back(count);
    }

    std::vector<int> propsIDs;
    std::vector<int> propsCounts;  // Parallel to `propsIDs`.
    std::vector<int> cockIDs;      // Species of the roosters given.
};

}  // namespace gf
