#include "engine/ui/Control.h"

#include "engine/data/Fields.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"
#include "engine/ui/OpacityGroup.h"

namespace gf {

void Control::Describe(Fields& fields) {
    fields.AddAll("interactable, pressScale", mInteractable, mPressScale);
}

bool Control::IsInteractable() const {
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const OpacityGroup* group = node->GetComponent<OpacityGroup>();
        if (group && !group->IsInteractable()) return false;
    }
    return mInteractable;
}

void Control::Awake() {
    GetNode().SetCatchesPointer(true);
    Listen(UiEvent::Down, [this](const Pointer&) { mPressed = IsInteractable(); });
    Listen(UiEvent::Up, [this](const Pointer&) { mPressed = false; });
    Listen(UiEvent::Click, [this](const Pointer&) {
        mPressed = false;
        if (IsInteractable()) OnClick();
    });
}

// Only the look changes: the node's own scale belongs to the game's tweens.
void Control::Affect(Painter& painter) {
    constexpr Color kDimmed{0.7f, 0.7f, 0.7f, 1};
    // A whole backdrop that closes its dialog must not shrink.
    constexpr float kTallestShrinking = 900;
    if (mPressed && painter.NodeRect().Size().y < kTallestShrinking) painter.ScaleAboutCenter(mPressScale);
    if (!mInteractable) painter.Tint(kDimmed);
}

}  // namespace gf
