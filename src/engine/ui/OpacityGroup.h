#pragma once

#include "engine/scene/Component.h"

namespace gf {

// Fades the node and all below it. An invisible group still catches the pointer unless told otherwise.
// Layout fields: alpha; interactable (false: controls below it still block but do not fire); passPointer.
class OpacityGroup : public Component {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha) { mAlpha = alpha; }
    bool IsInteractable() const { return mInteractable; }
    void SetInteractable(bool interactable) { mInteractable = interactable; }
    void SetPassPointer(bool pass) { mPassPointer = pass; }
    bool AcceptsPoint(Vec2) const override { return !mPassPointer; }

private:
    void Affect(Painter& painter) override;

    float mAlpha = 1;
    bool mInteractable = true, mPassPointer = false;
};

}  // namespace gf
