#include "framework/overlays/OpeningGuard.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Fields.h"

namespace gf {

void OpeningGuard::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mBlocker);
}

void OpeningGuard::Hold() {
    if (!gManager || !gManager->mBlocker) return;
    // Real time: an opening that stops the game's clock must not hold the pointer for ever.
    gManager->mUntil = std::max(gManager->mUntil, Time::RealElapsed() + kSeconds);
    gManager->mBlocker->SetActive(true);
}

bool OpeningGuard::IsHolding() const {
    return mBlocker && mBlocker->IsActive();
}

void OpeningGuard::Update() {
    if (IsHolding() && Time::RealElapsed() >= mUntil) mBlocker->SetActive(false);
}

}  // namespace gf
