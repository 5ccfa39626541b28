#pragma once

#include <functional>
#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

namespace gf {

class Image;
class Text;

// One place of the production row: empty, or following the queue of one kind of slingshot. A press collects what is
// made. Layout: PropHouse/SlingShot.
class SlingShot : public Component {
public:
    void Describe(Fields& fields) override;

    // Id 0 is an empty place. `onCollected` runs after every collection; `onCleared` after the one that ends the queue,
    // when this entry destroys itself.
    void Init(int id, Sprite sprite = {}, std::function<void()> onCollected = {}, std::function<void()> onCleared = {});
    void UpdataSlingShot();

    void ButtonClick();

    int SlingShotId = 0;

private:
    void Update() override { UpdataSlingShot(); }
    void ShowProgress(bool isShow);

    Ref<Image> SlingShotImage;
    Ref<Node> Dont;  // The mark of an empty place.
    Ref<Node> CompleteImage, CompleteText;
    Ref<Image> slider;  // What is left of the piece in hand; shown and hidden by its parent.
    Ref<Node> CountBG;
    Ref<Text> CountDownText, Count;

    std::function<void()> mCallBack, mCallBack2;
    bool AllClear = false;  // Every ordered piece is made.
};

}  // namespace gf
