/*
 * Keeps the top bar in step with the player state. Start ties each figure to the message that
 * announces its change, and each redraw reads the current value from UserModel, so the messages
 * need to carry no data.
 */
#include "village/hub/HeadWidget.h"

#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/widgets/NumberWidget.h"
#include "model/player/UserModel.h"
#include "tables/StaticConfig.h"

namespace gf {

void HeadWidget::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    GF_FIELDS(fields, mLevel, mGold, mDiamond, mPhysicalPower);
    GF_HANDLER(fields, ButtonClick, "head");
}

void HeadWidget::Start() {
    Follow(Constant::MSG_UPDATE_GOLD, [this] { mGold->SetText(UserModel::Instance().mGold); });
    Follow(Constant::MSG_UPDATE_DIAMOND, [this] { mDiamond->SetText(UserModel::Instance().mDiamond); });
    Follow(Constant::MSG_UPDATE_PHYSCAL_POWER, [this] {
        // Shows the current amount over the configured one: 12 with a setting of 30 reads "12/30".
        mPhysicalPower->SetText(fmt::format("{}/{}", UserModel::Instance().mPhysicalPower,
                                            StaticDataInterface::Configs.GetIntDataById("StartPhysicalPower")));
    });
    Follow(Constant::MSG_UPDATE_USER_LEVEL, [this] { mLevel->InitNumber(UserModel::Instance().mUserLevel); });
}

// The immediate draw fills in the figure on arrival, when no message may have come yet.
void HeadWidget::Follow(std::string_view route, const std::function<void()>& draw) {
    Subscribe(route, draw);
    draw();
}

void HeadWidget::ButtonClick(const std::string& button) {
    // Other words are dropped before the click sound.
    if (button != "head") return;
    AudioManager::PlayDefaultClickSound();
    DialogManager::Instance->CreateDialog(Constant::AccountDialog);
}

}  // namespace gf
