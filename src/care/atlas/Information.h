#pragma once

#include "engine/scene/Node.h"

namespace gf {

class Button;
class Image;
class Text;

// A species' card in the atlas. Layout: Atlas/Information.
class Information : public Component {
public:
    void Describe(Fields& fields) override;

    // The portrait of a species that the player has never owned is faded.
    void Show(int cockID);
    // The mark of a species whose tasks are all done.
    void Inpict(bool isComplete);
    Button& GetButton() const { return *mButton; }

private:
    Ref<Image> mFrame, mChicken, mMyth, mVariant;
    Ref<Text> mName;
    Ref<Node> mFinish;
    Ref<Button> mButton;
};

}  // namespace gf
