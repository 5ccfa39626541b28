#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Clip.h"

namespace gf {

// Moves a content node inside its own rectangle by drag, inertia and wheel. Content smaller than the view rests at the
// top left. Layout fields: scrollContent (a child; the first by default), horizontal (false), vertical (true).
class ScrollView : public Clip {
public:
    void Describe(Fields& fields) override;

    Ref<Node> Content() const;
    bool IsHorizontal() const { return mHorizontal; }
    bool IsVertical() const { return mVertical; }
    // x: 0 at the left end, 1 at the right. y: 0 at the bottom end, 1 at the top.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void StopMovement() { mVelocity = {}; }
    // Raised with the normalised position in each frame in which the content has moved, whoever moved it.
    Signal<Vec2>& Scrolled() { return mScrolled; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void LateUpdate() override;
    void Drag(const Pointer& pointer);
    void Coast(float deltaTime);
    void MoveContent(Vec2 offset);
    Rect ContentBounds() const;
    // The move that brings the content back inside its limits.
    Vec2 Overshoot() const;

    Ref<Node> mContent;
    bool mHorizontal = false, mVertical = true;

    Signal<Vec2> mScrolled;
    Vec2 mVelocity, mLastPosition;
    bool mDragging = false;
};

}  // namespace gf
