/*
 * Shows the player's level, experience and sound switches, and routes the buttons by their
 * parameter string. Start fills the widgets from UserModel, the account table and AudioManager.
 * The switches write to AudioManager straight away, while "close" and "gift" both leave through
 * StoreAndClose.
 */
#include "village/account/AccountDialog.h"

#include <fmt/format.h>

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/widgets/NumberWidget.h"
#include "model/player/UserModel.h"
#include "services/MarletHelper.h"
#include "services/PlatformHelper.h"
#include "tables/campaign/StaticAccount.h"

namespace gf {

void AccountDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mLevelCtrl, mUserExp, mExpSlider, mSound, mMusic);
    // These are the strings that ButtonClick compares. One added here without a branch there would
    // make the click sound and do nothing else.
    GF_HANDLER(fields, ButtonClick, "close", "gift", "yinsi", "yhxy", "ClearAdCache");
    GF_HANDLER(fields, SoundEvent);
    GF_HANDLER(fields, MusicEvent);
}

void AccountDialog::Start() {
    const UserModel& user = UserModel::Instance();
    mLevelCtrl->InitNumber(user.mUserLevel);
    // A level without a row in the table leaves the experience text and the bar untouched.
    if (const Static_Account_t* level = StaticDataInterface::Account.GetAccount(user.mUserLevel)) {
        mUserExp->SetText(fmt::format("{}/{}", user.mUserExp, level->Exp));
        // The casts keep the fraction: 30 of 120 points fill 0.25 of the bar, where integer
        // division would give 0.
        mExpSlider->SetFillAmount(static_cast<float>(user.mUserExp) / static_cast<float>(level->Exp));
    }
    // Set without notifying, so that showing the current state does not run the switch handlers as
    // if the player had changed it.
    mSound->SetOnWithoutNotify(AudioManager::Instance->mSoundEnable);
    mMusic->SetOnWithoutNotify(AudioManager::Instance->IsBgmEnabled());
}

void AccountDialog::ButtonClick(const std::string& parameter) {
    AudioManager::PlayDefaultClickSound();
    if (parameter == "close") {
        StoreAndClose();
    } else if (parameter == "gift") {
        DialogManager::Instance->CreateDialog(Constant::GiftBagExChangeDialog);
        StoreAndClose();
    } else if (parameter == "yinsi") {
        MarletHelper::OpenPersonalPrivacySettingWindow();
    } else if (parameter == "yhxy") {
        MarletHelper::OpenUserProtocol();
    } else if (parameter == "ClearAdCache") {
        PlatformHelper::ClearAdCache();
    }
}

void AccountDialog::StoreAndClose() {
    AudioManager::Instance->SetMusicVoice();
    Close();
}

void AccountDialog::SoundEvent(bool isOn) {
    AudioManager::Instance->mSoundEnable = isOn;
}

void AccountDialog::MusicEvent(bool isOn) {
    AudioManager::Instance->SetBgmEnabled(isOn);
}

}  // namespace gf
