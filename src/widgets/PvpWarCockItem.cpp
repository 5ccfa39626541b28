/*
 * Paints one rooster's portrait and marks its state; the select and lose flags change only through
 * their own methods.
 */
#include "widgets/PvpWarCockItem.h"

#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "widgets/CockCard.h"

namespace gf {

namespace {

constexpr Color kBeatenTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void PvpWarCockItem::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mCockIcon, mSelectFlag, mLoseFlag);
}

void PvpWarCockItem::InitItem(int cockID) {
    // Clears the grey that ShowLoseFlag may have left on the icon from an earlier rooster.
    mCockIcon->SetColor(kWhite);
    GameFunction::SetCockInfo(cockID, nullptr, mCockIcon);
}

void PvpWarCockItem::ShowLoseFlag(bool isShown) {
    mLoseFlag->SetActive(isShown);
    mCockIcon->SetColor(isShown ? kBeatenTint : kWhite);
}

}  // namespace gf
