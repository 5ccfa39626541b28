/*
 * Lets the player type or roll a nickname and saves it once it has passed the checks. Check
 * refuses blank and overlong names on the spot before it asks for the word check; a name that
 * passes goes on to Save, which runs the optional callback and closes the dialog when the result
 * is Done. RandomName merely fills the input, so a rolled name takes the same path.
 */
#include "village/account/NickNameDialog.h"

#include "engine/core/Strings.h"
#include "engine/data/Fields.h"
#include "engine/ui/TextInput.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EngineHelper.h"
#include "framework/dialogs/DialogManager.h"
#include "model/ResultCode.h"
#include "model/rules/EventRules.h"
#include "names/NicknameUtil.h"
#include "services/MarletHelper.h"

namespace gf {
namespace {

constexpr int kMaxLength = 6;
// Of the rolls 0 to 99, those above this one propose a female name.
constexpr int kLastMaleRoll = 80;

}  // namespace

void NickNameDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, InputName);
    // The strings have to match those in ButtonClick letter for letter, "andomName" included.
    GF_HANDLER(fields, ButtonClick, "ok", "andomName", "CloseBtn");
}

void NickNameDialog::ButtonClick(const std::string& parameter) {
    AudioManager::PlayDefaultClickSound();
    if (parameter == "ok") Check(InputName->GetText());
    if (parameter == "andomName") RandomName();
    if (parameter == "CloseBtn") Close();
}

void NickNameDialog::RandomName() {
    // The rolls 81 to 99 give a female name, 19 of the 100.
    const bool isFemale = EngineHelper::RandomRange(0, 100) > kLastMaleRoll;
    InputName->SetText(NicknameUtil::GetRandomNickname(isFemale ? 1 : 0));
}

void NickNameDialog::Check(const std::string& name) {
    if (Strings::Trim(name).empty()) return DialogManager::AddTipDialog("名字不能为空");
    // Only the blank test trims. Outer spaces count here, so four letters between two spaces use
    // up all 6 units.
    if (Strings::Utf16Length(name) > kMaxLength) return DialogManager::AddTipDialog("名字超出长度限制");
    // The player can type on while the check runs, so the answer carries the name that it is about.
    MarletHelper::VerifySensitiveWords(name, WhileAlive(this, [this, name](bool passed) {
                                           // A dialog that was closed during the check must not
                                           // save the name any more.
                                           if (GetDestroy()) return;
                                           if (!passed) return DialogManager::AddTipDialog("请不要输入敏感词");
                                           Save(name);
                                       }));
}

void NickNameDialog::Save(const std::string& name) {
    ApiHelper::SetUserNickName(name, [this](int code) {
        if (code != ResultCode::Done) return;
        // The parameter may be absent, and calling an empty std::function would throw.
        if (const auto callBack = GetParameter<std::function<void()>>("callBack")) callBack();
        Close();
    });
}

}  // namespace gf
