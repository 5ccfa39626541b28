#pragma once

#include <functional>

#include "model/ResultCode.h"

namespace gf {

// Asks whether to spend `price` diamonds on a building's next slot, and if so calls the rule book's `unlock`.
// `onUnlocked` runs after a purchase, by when its owner may be gone.
void OfferSlot(int price, void (*unlock)(const ResultCallback<>&), std::function<void()> onUnlocked);

}  // namespace gf
