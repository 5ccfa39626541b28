/*
 * Goes once through the species table and puts a small card for each weather-bound species under
 * the list of its weather.
 */
#include "village/hub/WeatherTipDialog.h"

#include "engine/data/Fields.h"
#include "tables/roosters/StaticCock.h"
#include "widgets/SampleCockItem.h"

namespace gf {
namespace {

constexpr float kCardScale = 0.7f;

}  // namespace

void WeatherTipDialog::Describe(Fields& fields) {
    NoticeDialog::Describe(fields);
    GF_FIELDS(fields, mFineCockRoot, mFogCockRoot, mRainCockRoot, mCockItem);
}

void WeatherTipDialog::Start() {
    // The position decides, not the name: WeatherLimit 2 goes to index 1. Limits outside 1 to 3
    // are skipped below, which keeps the index in range.
    const Ref<Node> lists[] = {mFineCockRoot, mFogCockRoot, mRainCockRoot};
    for (const Static_Cock_t& species : StaticDataInterface::Cocks.mDatas) {
        if (species.WeatherLimit < 1 || species.WeatherLimit > std::ssize(lists)) continue;
        const Ref<SampleCockItem> card = Instantiate(mCockItem, lists[species.WeatherLimit - 1]);
        card->GetNode().SetLocalScale(kCardScale);
        card->InitItem(species.ID);
    }
}

}  // namespace gf
