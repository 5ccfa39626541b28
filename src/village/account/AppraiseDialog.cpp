/*
 * Takes the player's feedback and sends it to the server. ButtonClick leads to Commit, which tests
 * for blank text, length, a send under way and the cooldown, in that order, and only then calls
 * Send. The callbacks of Send record the outcome in static members, which outlive the form.
 */
#include "village/account/AppraiseDialog.h"

#include "engine/core/Strings.h"
#include "engine/data/Fields.h"
#include "engine/ui/TextInput.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "model/clock/WorldTimeManager.h"
#include "services/NetAPI.h"

namespace gf {
namespace {

constexpr int kMaxLength = 200;
constexpr int64_t kCoolDownMilliseconds = 60'000;

}  // namespace

void AppraiseDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mInput);
    GF_HANDLER(fields, ButtonClick, "close", "commit");
}

void AppraiseDialog::ButtonClick(const std::string& parameter) {
    AudioManager::PlayDefaultClickSound();
    if (parameter == "close") Close();
    if (parameter == "commit") Commit();
}

void AppraiseDialog::Close() {
    if (DialogManager::Instance->IsDialogExist(Constant::AppraiseDialog)) {
        BaseDialog::Close();
    } else {
        SetActive(false);
    }
}

void AppraiseDialog::Commit() {
    const std::string text = mInput->GetText();
    if (Strings::Trim(text).empty()) return DialogManager::AddTipDialog("请填写您的意见和建议");
    // The length is taken from the untrimmed text in UTF-16 units, not bytes: a common Chinese
    // character counts as one, most emoji as two.
    if (Strings::Utf16Length(text) > kMaxLength) return DialogManager::AddTipDialog("字数过长，请适当精简");
    // With a last success at 100000, a commit at 159999 is refused and one at 160000 goes through.
    if (mIsSending || WorldTimeManager::Instance->TimestampNow() - mLastCommitTime < kCoolDownMilliseconds)
        return DialogManager::AddTipDialog("请勿频繁提交");
    Send(text);
}

void AppraiseDialog::Send(const std::string& text) {
    mIsSending = true;
    NetAPI::commitIssue(
        text,
        [form = Ref<AppraiseDialog>(this)] {
            mIsSending = false;
            mLastCommitTime = WorldTimeManager::Instance->TimestampNow();
            DialogManager::AddTipDialog("提交成功，感谢您的宝贵意见~");
            // The player may have closed the form before the reply came, so the reference is
            // tested before it is used.
            if (form && !form->GetDestroy()) form->Close();
        },
        [](NetAPI::Fault) {
            // A failure leaves mLastCommitTime alone, so the player can try again at once instead
            // of waiting out the minute.
            mIsSending = false;
            DialogManager::AddTipDialog("连接超时，请检查网络后重试");
        });
}

}  // namespace gf
