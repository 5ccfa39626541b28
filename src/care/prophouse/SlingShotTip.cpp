#include "care/prophouse/SlingShotTip.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "model/GameFunction.h"

namespace gf {

namespace {

constexpr int kFirstQuality = 14;

}  // namespace

void SlingShotTip::Describe(Fields& fields) {
    NoticeDialog::Describe(fields);
    GF_FIELDS(fields, images);
}

void SlingShotTip::Start() {
    for (int quality = kFirstQuality; const Ref<Image>& badge : images) GameFunction::SetCockQuality(quality--, badge);
}

}  // namespace gf
