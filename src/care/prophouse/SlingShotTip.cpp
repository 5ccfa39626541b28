#include "care/prophouse/SlingShotTip.h"

#include <algorithm>

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "model/GameFunction.h"
#include "tables/StaticDataInterface.h"

namespace gf {

namespace {

// The chart's first row is the egg of this quality; each row below is one better.
constexpr int kFirstQuality = 14;

// The second badge of a row: the quality other than its best that the egg can hatch, if there is one.
void ShowWorseQuality(int eggID, Image& badge) {
    const auto qualities = StaticDataInterface::Egg.GetHatchQualities(eggID);
    const auto worse = std::ranges::find_if(qualities, [eggID](int quality) { return quality != eggID; });
    badge.SetActive(worse != qualities.end());
    if (worse != qualities.end()) GameFunction::SetCockQuality(*worse, &badge);
}

}  // namespace

void SlingShotTip::Describe(Fields& fields) {
    NoticeDialog::Describe(fields);
    GF_FIELDS(fields, images, mWorseBadges);
}

void SlingShotTip::Start() {
    // An egg's id is also the best quality that hatches from it, so the first badge of a row names the egg's own.
    for (size_t row = 0; row < images.size(); ++row) {
        const int eggID = kFirstQuality - static_cast<int>(row);
        GameFunction::SetCockQuality(eggID, images[row]);
        if (row < mWorseBadges.size()) ShowWorseQuality(eggID, *mWorseBadges[row]);
    }
}

}  // namespace gf
