#include "framework/overlays/OpeningGuard.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/input/Input.h"
#include "framework/dialogs/DialogActionComponent.h"

namespace gf {
namespace {

// An opening runs on the game's clock, which may stand still; it holds the pointer no longer than this, in real time.
constexpr double kLongestOpening = 1.0;

}  // namespace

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

void OpeningGuard::Hold(const DialogActionComponent* opening) {
    Hold();
    // Buttons act on release, so a dialog that a tap opens opens in the frame of that release.
    if (gManager && opening && !Input::WasPointerReleased())
        gManager->mAwaited.push_back({opening, Time::RealElapsed()});
}

bool OpeningGuard::IsHolding() const {
    return mBlocker && mBlocker->IsActive();
}

void OpeningGuard::Update() {
    const double now = Time::RealElapsed();
    // An opening holds until it has ended; one that cannot run, in a dialog that is hidden, holds nothing.
    std::erase_if(mAwaited, [now](const Awaited& awaited) {
        const DialogActionComponent* opening = awaited.opening.Get();
        return !opening || !opening->GetNode().IsActiveInHierarchy() || !opening->IsOpening() ||
               now - awaited.since > kLongestOpening;
    });
    if (!mAwaited.empty()) mUntil = std::max(mUntil, now + kSeconds);
    if (IsHolding() && now >= mUntil) mBlocker->SetActive(false);
}

}  // namespace gf
