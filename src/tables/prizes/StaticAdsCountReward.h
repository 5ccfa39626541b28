#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_AdsCountReward_t {
    int Count = 0;
    int RewardCockId = 0;  // 0 for none.

    void ListColumns(Fields& fields);
};

// The roosters given for having opened so many ad boxes.
class StaticAdsCountReward : public KeyedTable<Static_AdsCountReward_t> {
public:
    StaticAdsCountReward();

    const Row* GetAdsReward(std::int64_t count) const { return Find(static_cast<int>(count)); }
    // The next reward after `number` boxes; null when none is left.
    const Row* GetAdsRewardRemNumber(std::int64_t number) const {
        return First([&](const Row& row) { return row.Count > number; });
    }
};

namespace StaticDataInterface {
extern StaticAdsCountReward AdsCountReward;
}  // namespace StaticDataInterface

}  // namespace gf
