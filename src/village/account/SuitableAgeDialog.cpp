#include "village/account/SuitableAgeDialog.h"

#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "services/MarletHelper.h"

namespace gf {

void SuitableAgeDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mText);
    GF_HANDLER(fields, ButtonClick);
}

void SuitableAgeDialog::Start() {
    if (std::string wording = MarletHelper::FetchAgeLimitTips(); !wording.empty()) mText->SetText(std::move(wording));
}

void SuitableAgeDialog::ButtonClick() {
    AudioManager::PlayDefaultClickSound();
    Close();
}

}  // namespace gf
