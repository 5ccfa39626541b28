/*
 * Closes the short rules on a tap or opens the full ones through OpenUrl.
 */
#include "competitions/lottery/LotteryTipDialog.h"

#include "engine/data/Fields.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/formulas/EventWindows.h"

namespace gf {

void LotteryTipDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_HANDLER(fields, ButtonClick);
    GF_HANDLER(fields, Rule);
}

void LotteryTipDialog::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    Close();
}

void LotteryTipDialog::Rule() {
    AudioManager::PlayDefaultClickSound();
    // OpenUrl reports failure by its result, and only then is a message shown; the dialog stays
    // open either way.
    if (!GameFunction::OpenUrl(Constant::LotteryRule_url()))
        DialogManager::AddTipDialog("未能打开浏览器，无法查看完整规则");
}

}  // namespace gf
