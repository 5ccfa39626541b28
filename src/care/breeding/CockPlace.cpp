/*
 * Draws one rooster's place, taken or empty, on widgets that the caller owns.
 */
#include "care/breeding/CockPlace.h"

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "model/records/CockInfo.h"
#include "widgets/CockCard.h"
#include "widgets/CockChildItem.h"

namespace gf {

void ShowCockPlace(const MyCockInfo* cock, Image& icon, CockChildItem& badge) {
    constexpr Color kSilhouette = kBlack.WithAlpha(100 / 255.0f);
    // Colour and badge are set before the early return, so a place that loses its rooster turns
    // back into a silhouette.
    icon.SetColor(cock ? kWhite : kSilhouette);
    badge.SetActive(cock != nullptr);
    if (!cock) return;
    badge.InitItem(*cock);
    GameFunction::SetCockInfo(cock->ID, nullptr, &icon);
}

}  // namespace gf
