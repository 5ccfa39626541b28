/*
 * Hands closing to DialogManager and keeps at most one pending hide timer, which Hide, Show and
 * SetDestroy cancel first.
 */
#include "framework/dialogs/BaseDialog.h"

#include "engine/data/Fields.h"
#include "framework/dialogs/DialogManager.h"

namespace gf {

void BaseDialog::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    GF_FIELDS(fields, mHideLowerDialog, mHideEnable, mIsPopUp);
}

void BaseDialog::Close() {
    DialogManager::Instance->DestroyDialog(this);
}

void BaseDialog::SetDestroy(bool destroy) {
    isDestroy = destroy;
    CancelHide();
}

void BaseDialog::Hide(float delay) {
    CancelHide();
    if (delay > 0) mHideTimer = StartSchedulerOnce([this] { SetActive(false); }, delay);
}

void BaseDialog::Show() {
    CancelHide();
    SetActive(true);
}

void BaseDialog::CancelHide() {
    // The exchange leaves -1 behind, so the same timer id is not handed over for removal twice.
    RemoveScheduler(std::exchange(mHideTimer, -1));
}

}  // namespace gf
