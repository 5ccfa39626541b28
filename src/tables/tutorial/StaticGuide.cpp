#include "tables/tutorial/StaticGuide.h"

#include <algorithm>

namespace gf {

const Static_Guide_t* StaticGuide::GetGuideData(int guideID, int guideIndex) const {
    return First([&](const Row& step) { return step.ID == guideID && step.Index == guideIndex; });
}

int StaticGuide::GetStartGuideGroupID() const {
    constexpr int kNoGroup = 999;
    int first = kNoGroup;
    for (const Row& step : mDatas) first = std::min(first, step.ID);
    return first;
}

bool StaticGuide::IsFinishGuide(int guideID, int guideIndex) const {
    return !First([&](const Row& step) { return step.ID == guideID && step.Index > guideIndex; });
}

}  // namespace gf
