/*
 * Checks the address form, sends it once and lets the player close the dialog. SubmitButtonClick
 * rejects blank fields and passes on to Send, which sets mIsSending until a failure clears it.
 * Acceptance is booked through CommitLotteryRewardAddress, and ButtonClick reads mIsCommitAddress
 * to decide whether to warn.
 */
#include "competitions/lottery/LotteryDialog.h"

#include <utility>

#include "engine/data/Fields.h"
#include "engine/ui/TextInput.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/formulas/EventWindows.h"
#include "model/player/UserModel.h"
#include "model/rules/EventRules.h"
#include "services/NetAPI.h"

namespace gf {
namespace {

constexpr float kSpinnerDelay = 1;
constexpr const char* kThanks = "地址提交成功，静候礼物吧~";

}  // namespace

void LotteryDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mNameInput, mPhoneInput, mAddressInput, mQQNumInput);
    GF_HANDLER(fields, SubmitButtonClick);
    GF_HANDLER(fields, ButtonClick);
}

void LotteryDialog::SubmitButtonClick() {
    AudioManager::PlayDefaultClickSound();
    // The first blank field ends the check with its own message. The QQ number may stay blank, so
    // it is not tested.
    if (mNameInput->GetText().empty()) return DialogManager::AddTipDialog("收件人不能为空");
    if (mPhoneInput->GetText().empty()) return DialogManager::AddTipDialog("手机号不能为空");
    if (mAddressInput->GetText().empty()) return DialogManager::AddTipDialog("收件人地址不能为空");
    // With an address already given, or no reward to send, the player is thanked and nothing goes
    // out.
    if (UserModel::Instance().mIsCommitAddress || !GameFunction::IsLetteryReward())
        return DialogManager::AddPopDialog(kThanks);
    Send();
}

void LotteryDialog::Send() {
    if (std::exchange(mIsSending, true)) return;
    // The failure can arrive after the dialog has closed, when there is no flag left to reset.
    const auto allowRetry = WhileAlive(this, [this] { mIsSending = false; });
    const auto onAccepted = [] {
        DialogManager::RemoveLoadingCricle();
        DialogManager::AddPopDialog(kThanks);
        ApiHelper::CommitLotteryRewardAddress();
    };
    const auto onFailure = [allowRetry](NetAPI::Fault) {
        allowRetry();
        DialogManager::RemoveLoadingCricle();
        DialogManager::AddPopDialog("信息更新失败，请稍后重试");
    };
    DialogManager::AddLoadingCricle(kSpinnerDelay);
    // The QQ number goes before the address here, unlike in the form's field list.
    NetAPI::CommitAddress(mNameInput->GetText(), mPhoneInput->GetText(), mQQNumInput->GetText(),
                          mAddressInput->GetText(), onAccepted, onFailure);
}

void LotteryDialog::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    if (UserModel::Instance().mIsCommitAddress) return Close();
    DialogManager::AddPopDialog("您还未提交个人信息，确定要关闭吗？", WhileAlive(this, [this] { Close(); }), [] {});
}

}  // namespace gf
