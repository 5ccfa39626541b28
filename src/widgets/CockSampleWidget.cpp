/*
 * Paints a species' portrait once the species table knows the id, and on request tints it by
 * whether the player's mSampleCocks holds it.
 */
#include "widgets/CockSampleWidget.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "model/player/UserModel.h"
#include "tables/roosters/StaticCock.h"
#include "widgets/CockCard.h"

namespace gf {

namespace {

constexpr Color kShadow = kBlack.WithAlpha(100 / 255.0f);

}  // namespace

void CockSampleWidget::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mCockIcon);
}

void CockSampleWidget::InitItem(int cockID, bool isShowUnlock) {
    if (!StaticDataInterface::Cocks.GetCock(cockID)) return Log::Error("找不到斗鸡id：{}", cockID);
    GameFunction::SetCockInfo(cockID, nullptr, mCockIcon);
    // Without the flag the icon keeps the tint it already has.
    if (isShowUnlock) mCockIcon->SetColor(UserModel::Instance().mSampleCocks.contains(cockID) ? kWhite : kShadow);
}

}  // namespace gf
