/*
 * Routes three buttons by their parameter string: one starts loading the main scene, the other two
 * create a dialog by name.
 */
#include "village/account/LoginDialog.h"

#include "engine/data/Fields.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EngineHelper.h"
#include "framework/dialogs/DialogManager.h"

namespace gf {

void LoginDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_HANDLER(fields, ButtonClick, "enterGame", "ageTip", "questionTip");
}

void LoginDialog::ButtonClick(const std::string& parameter) {
    AudioManager::PlayDefaultClickSound();
    // No branch closes this dialog itself, so it stays up behind whatever the button has started.
    if (parameter == "enterGame") EngineHelper::LoadSceneAsync(Constant::MainScene);
    if (parameter == "ageTip") DialogManager::Instance->CreateDialog(Constant::SuitableAgeDialog);
    if (parameter == "questionTip") DialogManager::Instance->CreateDialog(Constant::FeedBackQuestionDialog);
}

}  // namespace gf
