/*
 * Offers the eggs of the table as toggles and, once one is chosen, shows a reward ad before
 * reporting it. Each EggItem tells the dialog its index or kNoChoice, and Pray turns the stored
 * index back into an egg ID.
 */
#include "minigames/catching/dialogs/PrayDialog.h"

#include <fmt/format.h>

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "framework/DataConstant.h"
#include "framework/core/EngineHelper.h"
#include "framework/dialogs/DialogManager.h"
#include "minigames/catching/dialogs/EggCards.h"
#include "model/formulas/EventWindows.h"
#include "tables/catching/StaticEgg.h"

namespace gf {

void EggItem::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mEggImg, mLock);
    GF_HANDLER(fields, ButtonClick);
}

void EggItem::Init(int index, int eggID, std::function<void(int)> callback) {
    mIndex = index;
    mEggID = eggID;
    mAction = std::move(callback);
    EngineHelper::UpdateSprite(fmt::format("EggIcon/egg_{}", eggID), mEggImg);
    mLock->SetActive(!EggCard::IsUnlocked(eggID));
}

void EggItem::ButtonClick(bool isOn) {
    if (isOn && !EggCard::IsUnlocked(mEggID)) {
        DialogManager::AddTipDialog("未解锁当前蛋,需要升级蛋诞山等级");
        // The toggle is put back silently, since a notification would call this handler again. The
        // choice is then reported as none.
        GetComponent<Toggle>()->SetOnWithoutNotify(false);
        isOn = false;
    }
    mAction(isOn ? mIndex : kNoChoice);
}

void PrayDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, eggItems);
    GF_QUIET_HANDLER(fields, ButtonClick, "CloseBtn", "FixBtn");
}

void PrayDialog::Init() {
    const auto& eggs = StaticDataInterface::Egg.mDatas;
    for (int i = 0; i < std::ssize(eggItems); ++i) {
        eggItems[i]->SetActive(i < std::ssize(eggs));
        // The index is the egg's place in both the table and eggItems, which lets Pray use it on
        // eggItems directly. Slots past the end of the table are hidden.
        if (i < std::ssize(eggs)) eggItems[i]->Init(i, eggs[i].ID, [this](int index) { SetChooseEggIndex(index); });
    }
}

void PrayDialog::ButtonClick(const std::string& name) {
    if (name == "CloseBtn") Close();
    if (name == "FixBtn") Pray();
}

void PrayDialog::Pray() {
    if (mChooseEggIndex == EggItem::kNoChoice) return DialogManager::AddTipDialog("请选择一个蛋");
    const int eggID = eggItems[mChooseEggIndex]->EggID();
    const auto callback = GetParameter<std::function<void(int)>>("callback");
    // The dialog may be gone when the ad ends. Closing is therefore tied to its life, while the
    // callback and the egg ID are copied and do without it.
    const auto close = WhileAlive(this, [this] { Close(); });
    GameFunction::ShowRewardAd(DataConstant::AdPosition_AdBoxReward, [eggID, callback, close] {
        if (callback) callback(eggID);
        close();
    });
}

}  // namespace gf
