#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

namespace gf {

class Image;

// The button of a tool of the tile game. A video makes it ready, and it works once a game.
class ToolCockItem : public Component {
public:
    void Describe(Fields& fields) override;

    // Still locked.
    bool IsFirst() const { return mState == State::Locked; }
    // Not used up.
    bool IsClick() const { return mState != State::Used; }

    void ResetInit() { SetState(State::Locked); }
    void SetCount() { SetState(State::Ready); }
    void SetHide() { SetState(State::Used); }

private:
    enum class State { Locked, Ready, Used };

    void SetState(State state);

    Sprite mOneSprite;     // The badge while it is ready; the layout's own shows while it is locked.
    Ref<Node> mMaskObj;    // Covers it once used.
    Ref<Image> mCountImg;  // Inside the badge holder.

    State mState = State::Locked;
};

}  // namespace gf
