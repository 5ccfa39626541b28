/*
 * Turns raw pointer events into tap, hold and hover events. A press schedules OnLongPress and a
 * release cancels it; `held`, cleared on press and set by OnLongPress, then decides whether the
 * release counts as a tap.
 */
#include "framework/widgets/ButtonLongPress.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"

namespace gf {

void ButtonLongPress::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, holdTime, onClick, onLongPress, onUpPress, onEnterEvent, onExitEvent, mNormalSprite,
              mPressedSprite);
}

void ButtonLongPress::Awake() {
    GetNode().SetCatchesPointer(true);
    Listen(UiEvent::Down, [this](const Pointer&) { OnPointerDown(); });
    Listen(UiEvent::Up, [this](const Pointer&) { OnPointerUp(); });
    Listen(UiEvent::Enter, [this](const Pointer&) { Hover(true); });
    Listen(UiEvent::Exit, [this](const Pointer&) { Hover(false); });
    // Keeps the click from reaching an ancestor.
    Listen(UiEvent::Click, [](const Pointer&) {});
}

void ButtonLongPress::Start() {
    mButtonImage = GetComponent<Image>();
}

void ButtonLongPress::OnPointerDown() {
    ShowPressed(true);
    held = false;
    // Drops a hold still pending from an earlier press, so that two presses cannot leave two
    // timers running.
    StopRoutine(mPendingHold);
    mPendingHold = CallAfter(holdTime, [this] { OnLongPress(); });
}

void ButtonLongPress::OnLongPress() {
    ShowPressed(true);
    held = true;
    onLongPress.Raise();
}

void ButtonLongPress::OnPointerUp() {
    StopRoutine(mPendingHold);
    ShowPressed(false);
    if (!held) {
        onClick.Raise();
    } else if (!isEnter) {
        onUpPress.Raise();
    }
}

void ButtonLongPress::Hover(bool entered) {
    const Event& event = entered ? onEnterEvent : onExitEvent;
    // Returning here also leaves isEnter alone: with neither hover event bound it stays false, and
    // a release after a hold raises onUpPress.
    if (event.Bindings().empty()) return;
    ShowPressed(entered);
    isEnter = entered;
    event.Raise();
}

void ButtonLongPress::ShowPressed(bool pressed) {
    // An unset sprite leaves the image as it is, and mButtonImage is then not touched.
    if (const Sprite sprite = pressed ? mPressedSprite : mNormalSprite) mButtonImage->SetSprite(sprite);
}

}  // namespace gf
