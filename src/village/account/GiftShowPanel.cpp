/*
 * Binds the widgets of a gift tile; SetData makes the main icon active and leaves its picture, the
 * quality and the count as they are.
 */
#include "village/account/GiftShowPanel.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gf {

void GiftShowPanel::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mIcon, mCockIcon, mQuality, mCount, mReceived);
}

void GiftShowPanel::SetData(int /*giftID*/) {
    mIcon->SetActive(true);
}

}  // namespace gf
