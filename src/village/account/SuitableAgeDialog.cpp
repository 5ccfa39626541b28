/*
 * Fetches the wording once as the dialog starts and moves it into the text; an empty result leaves
 * the text untouched.
 */
#include "village/account/SuitableAgeDialog.h"

#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "services/MarletHelper.h"

namespace gf {

void SuitableAgeDialog::Describe(Fields& fields) {
    NoticeDialog::Describe(fields);
    GF_FIELDS(fields, mText);
}

void SuitableAgeDialog::Start() {
    if (std::string wording = MarletHelper::FetchAgeLimitTips(); !wording.empty()) mText->SetText(std::move(wording));
}

}  // namespace gf
