/*
 * Ties Guide.csv to a table keyed by the GuideID string, and answers questions about groups and
 * steps by scanning the rows for their ID and Index.
 */
#include "tables/tutorial/StaticGuide.h"

#include <algorithm>

#include "engine/data/Fields.h"

namespace gf {

StaticGuide::StaticGuide() : KeyedTable("Guide.csv", "GuideID", &Row::GuideID) {}
void Static_Guide_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, GuideID, ID, Index, IsBegin, ReleaseOperation, Remark, Tip, RequireLevel, RequireStage,
              RequireGuideGroupID, SkipGuideGroupID, SkipStageID);
}

const Static_Guide_t* StaticGuide::GetGuideData(int guideID, int guideIndex) const {
    return First([&](const Row& step) { return step.ID == guideID && step.Index == guideIndex; });
}

int StaticGuide::GetStartGuideGroupID() const {
    constexpr int kNoGroup = 999;
    // Starting from 999 caps the result: ids 7 and 3 give 3, while an empty table gives 999.
    int first = kNoGroup;
    for (const Row& step : mDatas) first = std::min(first, step.ID);
    return first;
}

bool StaticGuide::IsFinishGuide(int guideID, int guideIndex) const {
    // The step is last when no row of its group has a higher Index. Gaps in the numbering do no
    // harm, and a group without rows also gives true.
    return !First([&](const Row& step) { return step.ID == guideID && step.Index > guideIndex; });
}

}  // namespace gf
