#pragma once

#include <functional>

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"

namespace gf {

// The opening and closing animation of a dialog: the mask behind it darkens and its panel pops. Both are optional.
class DialogActionComponent : public Component {
public:
    void Describe(Fields& fields) override;

    void DialogIn();
    // Calls `cb` once, when the last part has gone.
    void DialogOut(std::function<void()> cb);
    void ClearTween();
    // From its creation until its opening has ended; not once it has begun to close.
    bool IsOpening() const { return !mIsShown && !mIsClosing; }

protected:
    // A dialog can be drawn once before it starts, and must not flash at full size.
    void Awake() override;
    void Start() override;
    void OnDestroy() override { ClearTween(); }

private:
    void TakeOpeningPose();

    Ref<Graphic> mMaskImage;
    Ref<Node> mActionNode;
    Tween mDOFade, mDOScale;
    bool mIsShown = false, mIsClosing = false;
};

}  // namespace gf
