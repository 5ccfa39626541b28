/*
 * Starts the fade on arrival and leaves the requested dialog to a routine that waits for the
 * frame's end.
 */
#include "village/hub/MainScene.h"

#include "framework/dialogs/DialogManager.h"
#include "framework/overlays/TransitionScene.h"
#include "model/run/RunningManager.h"

namespace gf {

void MainScene::Start() {
    TransitionScene::Instance->DoFadeOut();
    StartRoutine(OpenRequestedDialog());
}

Routine MainScene::OpenRequestedDialog() {
    co_await EndOfFrame{};
    // Taking the request also clears it, so a later visit does not reopen the dialog.
    const std::string dialog = std::exchange(RunningManager::Instance->OpenDialog, {});
    if (!dialog.empty()) DialogManager::Instance->CreateDialog(dialog);
}

}  // namespace gf
