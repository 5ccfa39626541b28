#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace gf {

class Image;
class Text;

// One kind of slingshot on the field's rack, with how many the player has.
class SlingWidget : public Component {
public:
    void Describe(Fields& fields) override;

    void InitItem(int slingID, std::function<void(int slingID)> callBack);
    // Lights up if `propID` is its own.
    void ShowSelect(int propID);
    void ButtonClick();

private:
    Ref<Image> mSlingIcon;
    Ref<Node> mSelect;
    Ref<Text> mNumber;

    int mSlingID = 0;
    std::function<void(int)> mCallBack;
};

}  // namespace gf
