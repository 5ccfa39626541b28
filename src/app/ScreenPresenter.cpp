/*
 * Turns the model's requests for display into calls on the dialog manager, the finished-quest
 * effect and the reward display. It keeps no state, and callbacks are moved on to the dialogs. The
 * dialogs made by name need DialogManager::Instance to be set, while the reward displays do
 * without their component.
 */
#include "app/ScreenPresenter.h"

#include "framework/Constant.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/overlays/ShowFinishedEffectComponent.h"
#include "widgets/ShowRewardComponent.h"

namespace gf {

void ScreenPresenter::ShowTip(const std::string& text) {
    DialogManager::AddTipDialog(text);
}

void ScreenPresenter::ShowNotice(const std::string& text, std::function<void()> onConfirm) {
    DialogManager::AddPopDialog(text, std::move(onConfirm));
}

// The text is all that identifies the notice, so it has to be the one that ShowNotice was given.
void ScreenPresenter::WithdrawNotice(const std::string& text) {
    DialogManager::RemovePopDialog(text);
}

// Unlike ShowNotice this passes a third callback. Its body is empty, but it still counts as a
// callable std::function, not as an absent one.
void ScreenPresenter::AskToConfirm(const std::string& text, std::function<void()> onConfirm) {
    DialogManager::AddPopDialog(text, std::move(onConfirm), [] {});
}

void ScreenPresenter::ShowShortage(PropsType propsType) {
    DialogManager::Instance->CreateDialog(Constant::Gettheresource, {{"propsType", propsType}});
}

// The dialog gets its arguments by string key, so the compiler cannot notice when a key,
// tittleName included, is respelled on one side only.
void ScreenPresenter::ShowAdOffer(const std::string& tittleName, const std::string& adPosition,
                                  std::function<void()> confirm, std::function<void()> cancel) {
    DialogManager::Instance->CreateDialog(Constant::AdsTipDialog, {{"tittleName", tittleName},
                                                                   {"adPosition", adPosition},
                                                                   {"confirm", std::move(confirm)},
                                                                   {"cancel", std::move(cancel)}});
}

void ScreenPresenter::ShowQuestFinished(const std::string& description) {
    ShowFinishedEffectComponent::ShowEffect(description);
}

// Without a reward component the display is skipped silently; the same holds for the two methods
// below.
void ScreenPresenter::ShowGoldGet(int64_t gold, std::optional<Vec2> from) {
    if (ShowRewardComponent::Instance) ShowRewardComponent::Instance->ShowGoldGet(gold, from);
}

void ScreenPresenter::ShowDiamondGet(int64_t diamond, std::optional<Vec2> from) {
    if (ShowRewardComponent::Instance) ShowRewardComponent::Instance->ShowDiamondGet(diamond, from);
}

void ScreenPresenter::ShowGetPropNumber(int propsID, int count, std::optional<Vec2> from) {
    if (ShowRewardComponent::Instance) ShowRewardComponent::Instance->ShowGetPropNumber(propsID, count, from);
}

}  // namespace gf
