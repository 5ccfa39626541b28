#pragma once

#include <functional>
#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

namespace gf {

class Image;
class Text;

// The button that orders one kind of slingshot. Layout: PropHouse/CreatSlingShot, which is drawn locked.
class CreatSlingShot : public Component {
public:
    using Callback = std::function<void(int id)>;

    void Describe(Fields& fields) override;

    void InitItem(int id, int unlockLevel, Sprite sprite, Callback callback);
    // Shows how many the player owns, and unlocks the recipe if the workshop has reached its level.
    void UpdataCount(int houseLevel);

    void ButtonClick();

    int ID = 0;
    int mUnlockLevel = 0;
    bool isUnLock = false;

private:
    Ref<Image> SlingImage;
    Ref<Node> UnLockImage;
    Ref<Text> mName, mLockTip, NewPrice, Count;

    Callback mCallBack;
};

}  // namespace gf
