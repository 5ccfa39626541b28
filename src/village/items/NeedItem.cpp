/*
 * Writes the held amount against the needed one, capped at the need: with 5 needed, 3 held reads
 * "3/5" and 8 held reads "5/5".
 */
#include "village/items/NeedItem.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/player/UserModel.h"

namespace gf {

void NeedItem::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, PropID, PropCount, img, txt);
}

void NeedItem::Updatadialog() {
    txt->SetText(fmt::format("{}/{}", std::min(UserModel::Instance().GetPropsCount(PropID), PropCount), PropCount));
}

}  // namespace gf
