/*
 * Opens, stacks and closes dialogs as children of this node. CreateDialog reuses a dialog that is
 * already open, else queues a pop-up that must wait, else instantiates the template and records it
 * in createdDialogs. DestroyDialog takes the entry out, starts the closing animation, shows what
 * the dialog covered and, if pop-ups wait, starts OpenNextPopUp, which leads back into
 * CreateDialog. Stack supplies the open dialogs from front to back, without those that are
 * closing. The calls for tips, pop-ups and the spinner do nothing while their overlay is absent.
 */
#include "framework/dialogs/DialogManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/core/CommonEventType.h"
#include "framework/core/ResourceManager.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/dialogs/DialogActionComponent.h"
#include "framework/overlays/LoadingCricleComponent.h"
#include "framework/overlays/OpeningGuard.h"
#include "framework/overlays/PopComponent.h"
#include "framework/overlays/TipComponent.h"

namespace gf {
namespace {

// Long enough for a full-screen dialog to finish opening over the ones it hides.
constexpr float kHideLowerDelay = 1.0f;

void SetAllActive(const std::vector<Ref<BaseDialog>>& dialogs, bool active) {
    for (const Ref<BaseDialog>& dialog : dialogs) dialog->SetActive(active);
}

// The file name has to match the component's class name: "a/b/FeedDialog.x" gives "FeedDialog".
// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so nothing is removed.
std::string_view ClassNameOf(std::string_view path) {
    path.remove_prefix(path.rfind('/') + 1);
    return path.substr(0, path.find('.'));
}

// The nodes go on catching the pointer, so a second tap neither repeats an action nor falls through to what lies below.
void DisableControls(Node& dialog) {
    for (const Ref<Component>& component : dialog.GetComponentsInChildren<Component>()) {
        if (component->ListensFor(UiEvent::Click) || component->ListensFor(UiEvent::Up)) component->SetEnabled(false);
    }
}

void RemoveFromScreen(Node& dialog) {
    DisableControls(dialog);
    if (const Ref<DialogActionComponent> action = dialog.GetComponent<DialogActionComponent>()) {
        // The reference outlives its use: the action component sits on this same node, and its
        // OnDestroy kills the tween that would run the callback.
        action->DialogOut([&dialog] { dialog.Destroy(); });
    } else {
        dialog.Destroy();
    }
}

}  // namespace

void DialogManager::CreateDialog(const std::string& dialogRes, DialogParams parameters) {
    // A closing dialog has already left createdDialogs, so its path can be opened anew while the
    // old one still animates.
    if (const Ref<BaseDialog> open = FindDialog(dialogRes)) {
        Log::Error("dialog exist:{}", dialogRes);
        open->GetNode().MoveToFront();
        open->SetParameter(std::move(parameters));
        // Also cancels a hide that a full-screen dialog has scheduled for it.
        open->Show();
        return;
    }

    // QueuePopUp moves from `parameters` only when it returns true; after false they are still
    // whole for the dialog created below.
    if (QueuePopUp(dialogRes, parameters)) return;

    const Ref<BaseDialog> dialog = InstantiateDialog(dialogRes);
    if (!dialog) return;
    dialog->SetParameter(std::move(parameters));
    createdDialogs[dialogRes] = dialog;
    const Ref<DialogActionComponent> opening = dialog->GetNode().GetComponent<DialogActionComponent>();
    OpeningGuard::Hold(opening.Get());
    if (dialog->mHideLowerDialog) {
        for (const Ref<BaseDialog>& other : Stack()) {
            // If the new dialog closes within this delay, Show in DestroyDialog cancels the
            // timers, down to the next full-screen dialog.
            if (other != dialog && other->mHideEnable) other->Hide(kHideLowerDelay);
        }
    }
    Log::Debug("create dialog:{}", dialogRes);
    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_DIALOG_CHANGED);
}

Ref<Node> DialogManager::LoadTemplate(const std::string& dialogRes) {
    const auto [cached, isNew] = loadedDialogPrefabs.try_emplace(dialogRes);
    // A failed load is remembered as an empty Ref, so the path is not looked up again while the
    // entry stands.
    if (isNew) cached->second = ResourceManager::Instance().LoadResource<Node>(dialogRes);
    return cached->second;
}

Ref<BaseDialog> DialogManager::InstantiateDialog(const std::string& dialogRes) {
    const Ref<Node> original = LoadTemplate(dialogRes);
    if (!original) {
        Log::Error("invail dialog res:{}", dialogRes);
        return nullptr;
    }

    const Ref<Node> node = Instantiate(original, &GetNode());
    auto* const dialog = dynamic_cast<BaseDialog*>(node->GetComponent(ClassNameOf(dialogRes)).Get());
    if (!dialog) {
        Log::Error("not find dialog script:{}", dialogRes);
        node->Destroy();
    }
    return dialog;
}

// Returns true when the request has been dealt with by waiting, and false when the caller should
// open the dialog now. The pop-up flag is read from the template, before anything is instantiated.
bool DialogManager::QueuePopUp(const std::string& dialogRes, DialogParams& parameters) {
    const Ref<Node> original = LoadTemplate(dialogRes);
    const auto* const popUp =
        original ? dynamic_cast<const BaseDialog*>(original->GetComponent(ClassNameOf(dialogRes)).Get()) : nullptr;
    if (!popUp || !popUp->mIsPopUp) return false;
    const auto waiting = std::ranges::find(pendingPopUps, dialogRes, &PendingPopUp::dialogRes);
    if (waiting != pendingPopUps.end()) {
        // A second request for a waiting pop-up keeps its place in the queue and only renews the
        // parameters.
        waiting->parameters = std::move(parameters);
        return true;
    }
    // `handingOn` covers the gap in which the old pop-up has left Stack but the next is not open
    // yet. Without it a new request could overtake the queue.
    if (!handingOn && !IsPopUpShowing()) return false;
    Log::Debug("queue dialog:{}", dialogRes);
    pendingPopUps.push_back({dialogRes, std::move(parameters)});
    return true;
}

bool DialogManager::IsPopUpShowing() const {
    return std::ranges::any_of(Stack(), [](const BaseDialog* open) { return open->mIsPopUp; });
}

// Waits until the closing dialog's node is gone, so that its animation ends before the next pop-up
// appears. One pop-up is opened per run; the rest wait for that one to close.
Routine DialogManager::OpenNextPopUp(Ref<Node> closing) {
    while (closing) co_await NextFrame{};
    // This reset and the removal from the queue must come before CreateDialog. With either left
    // undone, QueuePopUp would put the pop-up back to waiting instead of letting it open.
    handingOn = 0;
    if (pendingPopUps.empty()) co_return;
    PendingPopUp next = std::move(pendingPopUps.front());
    pendingPopUps.pop_front();
    CreateDialog(next.dialogRes, std::move(next.parameters));
}

bool DialogManager::DestroyDialog(BaseDialog* baseDialog, bool isClearPrefabs) {
    if (!baseDialog) return true;

    std::string path;
    const auto entry =
        std::ranges::find_if(createdDialogs, [&](const auto& open) { return open.second == baseDialog; });
    if (entry == createdDialogs.end()) {
        Log::Warn("destroy dialog not find");
    } else {
        path = createdDialogs.extract(entry).key();
        // Drops only the Ref held here; ResourceManager keeps its own cached template.
        if (isClearPrefabs) loadedDialogPrefabs.erase(path);
    }
    Log::Debug("destroy dialog:{}", path);
    // Must precede the walk over Stack below, which would otherwise find the closing dialog in
    // front, show it again and, if it is full screen, stop there.
    baseDialog->SetDestroy(true);
    RemoveFromScreen(baseDialog->GetNode());
    // What it covered comes back as a new screen to the player, and a quick second tap on a close button is not for
    // whatever lies beneath it.
    if (baseDialog->mHideLowerDialog) OpeningGuard::Hold();

    // Shows dialogs from the front down to the first full-screen one. With a small dialog A over a
    // full-screen B over C, A and B are shown and C is left as it is.
    for (const Ref<BaseDialog>& dialog : Stack()) {
        dialog->Show();
        if (dialog->mHideLowerDialog) break;
    }
    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_DIALOG_CHANGED);
    // One hand-over runs at a time. If nothing waits here none starts, and a pop-up requested
    // during the closing animation opens at once unless another is showing.
    if (baseDialog->mIsPopUp && !pendingPopUps.empty() && !handingOn) {
        handingOn = StartRoutine(OpenNextPopUp(&baseDialog->GetNode()));
    }
    return true;
}

bool DialogManager::DestroyDialog(const std::string& dialogRes, bool isClearPrefabs) {
    if (const Ref<BaseDialog> dialog = FindDialog(dialogRes)) return DestroyDialog(dialog, isClearPrefabs);
    Log::Error("not find dialog:{}", dialogRes);
    return false;
}

void DialogManager::DestroyAllDialog(const std::vector<std::string>& exceptArr, bool isClearPrefabs) {
    // The hand-over is stopped and the queue trimmed before any dialog closes, since each closing
    // pop-up may start the next one waiting.
    StopRoutine(std::exchange(handingOn, 0));
    std::erase_if(pendingPopUps,
                  [&](const PendingPopUp& waiting) { return std::ranges::count(exceptArr, waiting.dialogRes) == 0; });
    // DestroyDialog takes entries out of createdDialogs, so the loop walks a copy.
    const auto snapshot = createdDialogs;
    for (const auto& [path, dialog] : snapshot) {
        if (std::ranges::count(exceptArr, path) == 0) DestroyDialog(dialog, isClearPrefabs);
    }
}

Ref<BaseDialog> DialogManager::FindDialog(const std::string& dialogRes) const {
    const auto entry = createdDialogs.find(dialogRes);
    return entry == createdDialogs.end() ? Ref<BaseDialog>() : entry->second;
}

// Counts hidden dialogs too, whereas IsExitFullScreenDialog requires an active one. After
// HideAllDialog a full-screen dialog still satisfies the first but not the second.
bool DialogManager::IsExistFullSceenDialog() const {
    return std::ranges::any_of(Stack(), [](const BaseDialog* dialog) { return dialog->mHideLowerDialog; });
}

bool DialogManager::IsExitFullScreenDialog() const {
    return std::ranges::any_of(
        Stack(), [](const BaseDialog* dialog) { return dialog->mHideLowerDialog && dialog->GetNode().IsActive(); });
}

void DialogManager::ShowAllDialog() {
    // SetActive is used here instead of Show, so a pending hide timer is not cancelled.
    SetAllActive(Stack(), true);
}

void DialogManager::HideAllDialog() {
    SetAllActive(Stack(), false);
}

std::vector<Ref<BaseDialog>> DialogManager::Stack() const {
    std::vector<Ref<BaseDialog>> stack;
    // The last child is the front one, hence the backward walk.
    for (int index = GetNode().ChildCount() - 1; index >= 0; --index) {
        const Ref<Node> child = GetNode().Child(index);
        const Ref<BaseDialog> dialog = child->GetComponent<BaseDialog>();
        // GetDestroy covers dialogs still playing their closing animation, and IsDying covers
        // nodes destroyed directly, as InstantiateDialog does. Inactive dialogs stay in, because
        // DestroyDialog has to find them to show them again.
        if (dialog && !dialog->GetDestroy() && !child->IsDying()) stack.push_back(dialog);
    }
    return stack;
}

void DialogManager::AddTipDialog(const std::string& content) {
    if (TipComponent::gManager) TipComponent::gManager->AddTip(content);
}

// Without a PopComponent neither callback runs. The last argument is what sets this call apart
// from AddVideoPopDialog.
void DialogManager::AddPopDialog(const std::string& content, std::function<void()> cbOK,
                                 std::function<void()> cbCancel) {
    if (PopComponent::gManager)
        PopComponent::gManager->AddPopDialog(content, std::move(cbOK), std::move(cbCancel), false);
}

void DialogManager::AddVideoPopDialog(const std::string& content, std::function<void()> cbWatch,
                                      std::function<void()> cbCancel) {
    if (PopComponent::gManager)
        PopComponent::gManager->AddPopDialog(content, std::move(cbWatch), std::move(cbCancel), true);
}

void DialogManager::RemovePopDialog(const std::string& content) {
    if (PopComponent::gManager) PopComponent::gManager->Withdraw(content);
}

// EngineHelper::LoadSceneAsync pairs this with RemoveLoadingCricle once the scene has loaded.
void DialogManager::AddLoadingCricle(float delay) {
    if (LoadingCricleComponent::gManager) LoadingCricleComponent::gManager->AddLoadingCricle(delay);
}

void DialogManager::RemoveLoadingCricle() {
    if (LoadingCricleComponent::gManager) LoadingCricleComponent::gManager->RemoveLoadingCricle();
}

}  // namespace gf
