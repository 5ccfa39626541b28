/*
 * Scrolls a content node by changing its anchored position. Drag and wheel events move it
 * directly, while LateUpdate coasts it when no drag is on, measures the speed of a drag for the
 * fling that follows, and raises the signal on a change. Overshoot is the shared measure of how
 * far the content lies outside its limits, given as the move that brings it back; dragging,
 * coasting and clamping all rest on it.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/scene/Node.h"

namespace gf {
namespace {

constexpr float kWheelStep = 160;
// The share of its speed that a fling keeps after a second, and the speed at which it stops.
constexpr float kFriction = 0.1f;
constexpr float kSlowest = 10;
// Beyond its ends the content follows the finger by this share, and springs back at this rate.
constexpr float kResistance = 0.35f;
constexpr float kSpringRate = 14;

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields.AddAll("scrollContent, horizontal, vertical", mContent, mHorizontal, mVertical);
    // Without it the first child scrolls.
    fields.AddOptional("scrollContent");
}

Ref<Node> ScrollView::Content() const {
    return mContent ? mContent : GetNode().Child(0);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect view = GetNode().LocalRect();
    const Rect content = ContentBounds();
    const Vec2 hidden = content.Size() - view.Size();
    const Vec2 passed = view.min - content.min;
    // With 1000 of content in a view of 400, 600 is hidden; content at its top has passed all 600,
    // which gives 1. With nothing hidden the answer is the resting place, left and top.
    return {hidden.x > 0 ? passed.x / hidden.x : 0, hidden.y > 0 ? passed.y / hidden.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Rect view = GetNode().LocalRect();
    const Rect content = ContentBounds();
    StopMovement();
    MoveContent(view.min - (content.Size() - view.Size()) * position - content.min);
    // Measured again after the first move, so a position outside 0 to 1 ends at the nearest limit.
    MoveContent(Overshoot());
}

void ScrollView::Awake() {
    GetNode().SetCatchesPointer(true);
    Listen(UiEvent::PrepareDrag, [this](const Pointer&) { StopMovement(); });
    Listen(UiEvent::BeginDrag, [this](const Pointer&) { mDragging = true; });
    Listen(UiEvent::Drag, [this](const Pointer& pointer) { Drag(pointer); });
    Listen(UiEvent::EndDrag, [this](const Pointer&) { mDragging = false; });
    Listen(UiEvent::Scroll, [this](const Pointer& pointer) {
        StopMovement();
        // The vertical wheel feeds x as well, so it also moves a view that only scrolls sideways;
        // MoveContent drops the axes that are off.
        MoveContent(Vec2(pointer.delta.y - pointer.delta.x, -pointer.delta.y) * kWheelStep);
        MoveContent(Overshoot());
    });
}

void ScrollView::OnDisable() {
    mDragging = false;
    StopMovement();
}

void ScrollView::Drag(const Pointer& pointer) {
    // The difference of two converted points turns the pointer's screen movement into the node's
    // space, whatever its scale.
    Vec2 move = GetNode().ScreenToLocal(pointer.position) - GetNode().ScreenToLocal(pointer.position - pointer.delta);
    const Vec2 overshoot = Overshoot();
    for (int axis = 0; axis < 2; ++axis) {
        // Opposite signs mean that the finger pulls further out. A pull back inside is followed in
        // full.
        if (overshoot[axis] * move[axis] < 0) move[axis] *= kResistance;
    }
    MoveContent(move);
}

void ScrollView::LateUpdate() {
    if (!Content()) return;
    const float deltaTime = Time::RealDelta();
    if (!mDragging) Coast(deltaTime);
    const Vec2 position = Content()->AnchoredPosition();
    // Smoothed over frames, so one uneven frame does not decide the fling. A frame of no length
    // would divide by zero.
    if (mDragging && deltaTime > 0)
        mVelocity = Lerp(mVelocity, (position - mLastPosition) / deltaTime, deltaTime * kSpringRate);
    if (std::exchange(mLastPosition, position) != position) mScrolled.Raise(NormalizedPosition());
}

void ScrollView::Coast(float deltaTime) {
    const Vec2 overshoot = Overshoot();
    // The exponential makes the return independent of the frame rate: two half frames cover the
    // same share as a whole one.
    const float spring = 1 - std::exp(-kSpringRate * deltaTime);
    mVelocity *= std::pow(kFriction, deltaTime);
    Vec2 move;
    for (int axis = 0; axis < 2; ++axis) {
        if (overshoot[axis] != 0) mVelocity[axis] *= (1 - spring) * (1 - spring);
        if (std::abs(mVelocity[axis]) < kSlowest) mVelocity[axis] = 0;
        // The last unit is closed at once, as a share of the rest would never quite reach the
        // limit.
        move[axis] = mVelocity[axis] * deltaTime + overshoot[axis] * (std::abs(overshoot[axis]) < 1 ? 1 : spring);
    }
    MoveContent(move);
}

void ScrollView::MoveContent(Vec2 offset) {
    Content()->SetAnchoredPosition(Content()->AnchoredPosition() + offset * Vec2(mHorizontal, mVertical));
}

Rect ScrollView::ContentBounds() const {
    // A direct child needs only its own transform. Deeper content goes through world space, unless
    // the view is scaled to nothing and has no inverse.
    const Node& content = *Content();
    return (GetNode().ToWorld().Determinant() == 0 || content.Parent() == &GetNode()
                ? content.ToParent()
                : GetNode().ToWorld().Inverse() * content.ToWorld())
        .Apply(content.LocalRect());
}

Vec2 ScrollView::Overshoot() const {
    constexpr float kNegligible = 0.01f;
    const Rect view = GetNode().LocalRect();
    const Rect content = ContentBounds();
    // For content smaller than the view this is zero, so both limits below meet and pin its top
    // left to the view's.
    const Vec2 hidden = glm::max(content.Size() - view.Size(), Vec2());
    const Vec2 topLeft{content.min.x, content.max.y};
    const Vec2 limited =
        glm::clamp(topLeft, Vec2(view.min.x - hidden.x, view.max.y), Vec2(view.min.x, view.max.y + hidden.y));
    const Vec2 overshoot = (limited - topLeft) * Vec2(mHorizontal, mVertical);
    return glm::length(overshoot) < kNegligible ? Vec2() : overshoot;
}

}  // namespace gf
