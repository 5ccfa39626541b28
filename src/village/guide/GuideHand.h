#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"

namespace gf {

class Animator;
struct GuideItem;

// The tutorial's pointing hand. Its fingertip is at its node's position.
class GuideHand : public Component {
public:
    void Describe(Fields& fields) override;

    // Taps on the step's target, if the step shows a hand.
    void StartClickGuide(const GuideItem& item);
    // Drags from the step's start to its end, over and over, along an arrow.
    void StartDrawGuide(const GuideItem& item);
    // Taps on a node, wherever that moves: beside its middle, from below and to the right, unless asked otherwise,
    // unless the screen ends there or unless the hand would hide a word of the target's dialog.
    void PointAt(Node& target, bool fromAbove = false);
    void EndGuide();

private:
    void LateUpdate() override;
    void ShowAt(Vec2 position, float degrees);
    void ShowPath(Vec2 from, Vec2 to);
    void FollowTarget();
    void PlaceAt(Vec2 tip, Vec2 mirror);

    Ref<Animator> mHandAnimator;  // With the clips "ClickLoop" and "ClickOnce".
    Ref<Node> mDrawTarget;        // The arrow. It points up from its pivot; a hand that only taps needs none.
    Ref<Node> mHandObject;
    Tween mHandTween;
    Ref<Node> mPointedAt;
    bool mFromAbove = false;
};

}  // namespace gf
