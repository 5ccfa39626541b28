/*
 * Chains a confirmation, a purchase and its follow-up: accepting runs `unlock`, and only a Done
 * result shows the success tip and calls `onUnlocked`, while declining changes nothing.
 */
#include "care/buildings/SlotPurchase.h"

#include <fmt/format.h>

#include "framework/dialogs/DialogManager.h"

namespace gf {

void OfferSlot(int price, void (*unlock)(const ResultCallback<>&), std::function<void()> onUnlocked) {
    const auto onAnswer = [onUnlocked = std::move(onUnlocked)](int code) {
        if (code != ResultCode::Done) return;
        DialogManager::AddTipDialog("解锁成功");
        onUnlocked();
    };
    DialogManager::AddPopDialog(
        fmt::format("是否花费{}玉石解锁？", price), [unlock, onAnswer] { unlock(onAnswer); }, [] {});
}

}  // namespace gf
