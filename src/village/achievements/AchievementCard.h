#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace gf {

class Button;
class Image;
class Text;

// One achievement in the grid: in full colour once it is complete, and until then faded over a progress bar.
class AchievementCard : public Component {
public:
    void Describe(Fields& fields) override;

    void InitItem(int achievementID);
    // Every card brings a shelf as wide as the grid, which only the first of a row keeps.
    void HideLine();
    // Fades the picture and shows `min` of `max` on the bar.
    void SetHideImg(int64_t min, int64_t max);
    // Opens the details of that achievement.
    void ButtonClick(int id);

private:
    Ref<Node> mLine;
    Ref<Image> mCardImg;
    Ref<Button> mBtn;
    Ref<Image> mSlider;  // Its parent is the whole bar.
    Ref<Text> mTxt;
};

}  // namespace gf
