#include "minigames/catching/dialogs/CatchUnlockCockDialog.h"

#include "engine/data/Fields.h"
#include "framework/core/AudioManager.h"
#include "minigames/catching/dialogs/EggCards.h"
#include "tables/StaticDataInterface.h"

namespace gf {

void CatchUnlockCockDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mScrollRoot, mCockItem);
    GF_HANDLER(fields, ButtonClick);
}

void CatchUnlockCockDialog::Start() {
    for (const auto& egg : StaticDataInterface::Egg.mDatas) Instantiate(mCockItem, mScrollRoot)->InitItem(egg.ID);
}

void CatchUnlockCockDialog::ButtonClick(const std::string& parameter) {
    AudioManager::PlayDefaultClickSound();
    if (parameter == "close") Close();
}

}  // namespace gf
