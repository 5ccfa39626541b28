#include "care/prophouse/SlingShotTip.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "widgets/CockCard.h"

namespace gf {

namespace {

// The chart's first row is the egg of this quality; each row below is one better.
constexpr int kFirstQuality = 14;

}  // namespace

void SlingShotTip::Describe(Fields& fields) {
    NoticeDialog::Describe(fields);
    GF_FIELDS(fields, images);
}

void SlingShotTip::Start() {
    // An egg's id is also the best quality that hatches from it, so the badge of a row names the egg's own.
    for (size_t row = 0; row < images.size(); ++row)
        GameFunction::SetCockQuality(kFirstQuality - static_cast<int>(row), images[row]);
}

}  // namespace gf
