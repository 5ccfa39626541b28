#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"

namespace gf {

class Image;
class Text;

// The box in which the tutorial speaks, over a layer that takes the tap to go on.
class GuideDialogue : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const std::string& text, Vec2 position, bool isMaskBlack);
    void Close();
    // Stops the closing fade.
    void Clear() { mTween.Kill(); }

    // From Init until Close: a tap now ends the step.
    bool mIsVailed = false;

private:
    Ref<Text> mText;
    Ref<Node> mRootAnimator;  // The box.
    Ref<Image> mMask;
    Tween mTween;
};

}  // namespace gf
