#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"

namespace gf {

class HoleMask;

// The cover behind which scenes change. A scene begins covered, until its script calls DoFadeOut or DoMaskOut.
class TransitionScene : public Component {
public:
    static inline Ref<TransitionScene> Instance;

    void Describe(Fields& fields) override;

    // Covers the whole screen, with the game's sign in its middle, and blocks the pointer.
    void ShowMask();
    // These two cover the screen and reveal it again, by a fade or through a growing hole, without the sign. The last
    // request wins.
    void DoFadeOut();
    void DoMaskOut();
    // Stops the animation where it is.
    void Clear() { mTween.Kill(); }

protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override { Clear(); }

private:
    void Reveal(Tween animation);
    void SetHoleDiameter(float diameter);

    Ref<HoleMask> mImage;
    // What the cover shows while a scene loads behind it, which may hold the window for a while.
    Ref<Node> mSign;
    Tween mTween;
};

}  // namespace gf
