/*
 * Open passes the page as the dialog parameter "page", and Start reads it back under that same
 * name to pick title and text; any value other than Privacy shows the agreement.
 */
#include "services/local/PolicyDialog.h"

#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/DialogManager.h"
#include "services/local/LocalFiles.h"

namespace gf {

void PolicyDialog::Open(Page page) {
    DialogManager::Instance->CreateDialog("UI/Services/PolicyDialog", {{"page", page}});
}

void PolicyDialog::Describe(Fields& fields) {
    NoticeDialog::Describe(fields);
    GF_FIELDS(fields, mTitle, mContent);
}

void PolicyDialog::Start() {
    const bool isPrivacy = GetParameter<Page>("page") == Page::Privacy;
    mTitle->SetText(isPrivacy ? "隐私说明" : "用户协议");
    mContent->SetText(ServiceText(isPrivacy ? "Privacy" : "Agreement"));
}

}  // namespace gf
