#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"

namespace gf {

class Text;

// The tutorial's speech bubble.
class TipCtrl : public Component {
public:
    void Describe(Fields& fields) override;

    // Fades in at a local position; an empty `tip` hides the bubble at once.
    void Init(const std::string& tip, Vec2 position);
    void Close();
    // Stops the running fade.
    void Clear() { mTween.Kill(); }

    // True from Init with a text until Close.
    bool mIsVailed = false;

private:
    Ref<Text> mText;
    Ref<OpacityGroup> mBg;
    Tween mTween;
};

}  // namespace gf
