/*
 * Serves every confirmation with one set of nodes: a call overwrites the text, the choice of
 * buttons and both callbacks, and a click hides the pop-up before it runs the chosen callback.
 */
#include "framework/overlays/PopComponent.h"

#include "engine/data/Fields.h"
#include "engine/ui/Text.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogActionComponent.h"
#include "framework/overlays/OpeningGuard.h"

namespace gf {

void PopComponent::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, rootNode, cancelBtn, content, mDialogAction, okBtn, videoBtn);
    GF_HANDLER(fields, ButtonEvent, "ok", "cancel");
}

void PopComponent::AddPopDialog(const std::string& text, std::function<void()> onOK, std::function<void()> onCancel,
                                bool video) {
    mDialogAction->DialogIn();
    rootNode->SetActive(true);
    // The guard's next Update drops an opening that is not running or not active, so both steps
    // above must be done by then.
    OpeningGuard::Hold(mDialogAction.Get());
    content->SetText(text);
    // Decided before the swap below, which empties cbCancel when only `onCancel` was given.
    cancelBtn->SetActive(onCancel != nullptr);
    okBtn->SetActive(!video);
    videoBtn->SetActive(video);
    cbOK = std::move(onOK);
    cbCancel = std::move(onCancel);
    if (!cbOK) std::swap(cbOK, cbCancel);
}

void PopComponent::Withdraw(const std::string& text) {
    // The text identifies the pop-up, so one that has since replaced it with another text stays
    // open.
    if (!rootNode->IsActive() || content->GetText() != text) return;
    rootNode->SetActive(false);
    cbOK = cbCancel = nullptr;
}

void PopComponent::ButtonEvent(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    if (button != "ok" && button != "cancel") return;
    // Hidden before the callback runs; hiding afterwards would also close a pop-up that the
    // callback opens.
    rootNode->SetActive(false);
    // A copy, since the callback may open the next pop-up.
    const std::function<void()> callback = button == "ok" ? cbOK : cbCancel;
    if (callback) callback();
}

}  // namespace gf
