#pragma once

#include "engine/scene/Component.h"

namespace gf {

// What buttons, toggles and inputs share: they catch the pointer, look smaller while pressed and dim when switched off.
// Layout fields: interactable, pressScale (1 for none).
class Control : public Component {
public:
    void Describe(Fields& fields) override;

    // False too when an OpacityGroup above says so.
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { mInteractable = interactable; }

protected:
    void Awake() override;
    void OnDisable() override { mPressed = false; }
    // A click while the control is interactable.
    virtual void OnClick() = 0;

    float mPressScale = 0.94f;

private:
    void Affect(Painter& painter) override;

    bool mInteractable = true;
    bool mPressed = false;
};

}  // namespace gf
