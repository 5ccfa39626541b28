#pragma once

#include "engine/scene/Component.h"

namespace gf {

// Looks at the world from its node's position. Layout fields: viewSize (half the visible height; 9.6), background.
class Camera : public Component {
public:
    void Describe(Fields& fields) override;

    // The one that woke last. Without a camera the world is seen from the origin at the usual size.
    static Ref<Camera> Main();
    static Affine WorldToScreenTransform();
    static Vec2 WorldToScreen(Vec2 point) { return WorldToScreenTransform().Apply(point); }
    static Vec2 ScreenToWorld(Vec2 point) { return WorldToScreenTransform().Inverse().Apply(point); }

    float ViewSize() const { return mViewSize; }
    void SetViewSize(float size) { mViewSize = size; }
    Color Background() const { return mBackground; }

protected:
    void Awake() override;

private:
    float mViewSize = 9.6f;
    Color mBackground = Color::FromRgb(0x8fd158);
};

}  // namespace gf
