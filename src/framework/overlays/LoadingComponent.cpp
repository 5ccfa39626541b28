/*
 * Drives a screen on which a progress bar and an enter button take turns. Awake shows the bar at
 * 0, LoadFinish stores a callback and swaps in the button, and a click on the button runs that
 * callback. The other two buttons open dialogs over the screen.
 */
#include "framework/overlays/LoadingComponent.h"

#include "engine/core/BuildInfo.h"
#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/widgets/ProgressBarComponent.h"

namespace gf {

void LoadingComponent::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mProgress, mTipText, mVersionText, mRootNode, mEntryButton);
    GF_HANDLER(fields, ButtonClickEvent, "ageTip", "questionTip", "enterGame");
}

void LoadingComponent::Awake() {
    Instance = this;
    ShowEntry(false);
    SetProgress(0);
}

// The argument has no effect. Progress and the choice between bar and button stay as they were.
void LoadingComponent::Show(bool) {
    mRootNode->SetActive(true);
}

void LoadingComponent::Hide() {
    mRootNode->SetActive(false);
    SetProgress(0);
}

void LoadingComponent::SetVersion() {
    mVersionText->SetText(BuildInfo::Version());
}

void LoadingComponent::SetTip(const std::string& text) {
    mTipText->SetText(text);
}

void LoadingComponent::SetProgress(float progress) {
    // Clamped before it is stored, so that AddProgress builds on a value in range: 0.9 plus 0.3
    // gives 1.
    mCurProgress = Clamp01(progress);
    mProgress->SetProgress(mCurProgress);
}

void LoadingComponent::LoadFinish(std::function<void()> callBack) {
    mClickEvent = std::move(callBack);
    ShowEntry(true);
}

void LoadingComponent::ShowEntry(bool ready) {
    mEntryButton->SetActive(ready);
    mProgress->SetActive(!ready);
}

void LoadingComponent::ButtonClickEvent(const std::string& parameter) {
    AudioManager::PlayDefaultClickSound();
    if (parameter == "ageTip") {
        DialogManager::Instance->CreateDialog(Constant::SuitableAgeDialog);
    } else if (parameter == "questionTip") {
        DialogManager::Instance->CreateDialog(Constant::FeedBackQuestionDialog);
    } else if (parameter == "enterGame" && mClickEvent) {
        // The callback is kept, so each further click runs it again; before LoadFinish there is
        // none.
        mClickEvent();
    }
}

}  // namespace gf
