/*
 * Shows a group number with a button that copies it and asks the platform to join. Start reads the
 * number and key from NetConfigManager and keeps them; AddGroup uses these kept values, not the
 * displayed text.
 */
#include "village/account/QQGroupWidget.h"

#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "services/NetConfigManager.h"
#include "services/PlatformHelper.h"

namespace gf {

void QQGroupWidget::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mQQNum);
    GF_HANDLER(fields, AddGroup);
}

void QQGroupWidget::Start() {
    mQQRealNum = NetConfigManager::Instance->GetQQNum();
    mQQRealKey = NetConfigManager::Instance->GetQQKey();
    mQQNum->SetText(Text::Plain(mQQRealNum));
    // Only the number decides: a key without a number still hides the panel.
    SetActive(!mQQRealNum.empty());
}

void QQGroupWidget::AddGroup() {
    AudioManager::PlayDefaultClickSound();
    DialogManager::AddTipDialog("QQ群已复制");
    PlatformHelper::CopyText(mQQRealNum);
    PlatformHelper::AddQQClub(mQQRealNum, mQQRealKey);
}

}  // namespace gf
