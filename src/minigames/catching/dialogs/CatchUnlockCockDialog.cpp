/*
 * Lists the whole egg table when it starts, cloning the template card once per row under the
 * scroll root, locked eggs included.
 */
#include "minigames/catching/dialogs/CatchUnlockCockDialog.h"

#include "engine/data/Fields.h"
#include "minigames/catching/dialogs/EggCards.h"
#include "tables/catching/StaticEgg.h"

namespace gf {

void CatchUnlockCockDialog::Describe(Fields& fields) {
    NoticeDialog::Describe(fields);
    GF_FIELDS(fields, mScrollRoot, mCockItem);
}

void CatchUnlockCockDialog::Start() {
    for (const auto& egg : StaticDataInterface::Egg.mDatas) Instantiate(mCockItem, mScrollRoot)->InitItem(egg.ID);
}

}  // namespace gf
