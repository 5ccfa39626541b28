#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Event.h"
#include "engine/scene/Node.h"

namespace gf {

class Image;

// A button that tells a tap from a hold. The image on its node shows the two sprites, where the layout sets them.
class ButtonLongPress : public Component {
public:
    void Describe(Fields& fields) override;

    Event onClick;      // Released before the hold time.
    Event onLongPress;  // Once, when the hold time has passed.
    Event onUpPress;    // Released after that, unless the pointer has entered and not left.
    // Entering and leaving count only when the layout binds these.
    Event onEnterEvent, onExitEvent;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    void SetHoldTime(float delayTime) { holdTime = delayTime; }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override { StopRoutine(mPendingHold); }

private:
    void OnPointerDown();
    void OnLongPress();
    void OnPointerUp();
    void Hover(bool entered);
    void ShowPressed(bool pressed);

    float holdTime = 0.02f;
    Sprite mNormalSprite, mPressedSprite;

    Ref<Image> mButtonImage;
    bool held = false, isEnter = false;
    RoutineId mPendingHold = 0;
};

}  // namespace gf
