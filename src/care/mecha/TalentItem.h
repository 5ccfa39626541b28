#pragma once

#include <functional>
#include <string>
#include <vector>
#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

namespace gf {

class Image;
class Text;

// One talent on offer after a refit; its node is a toggle. Layout: Mecha/TalentItem.
class TalentItem : public Component {
public:
    static constexpr int kNoChoice = -1;

    void Describe(Fields& fields) override;

    void InitItem(const std::string& talentID, int starCount, int index);
    void ToggleBtnClick(bool isOn);

    // Hears the card's index when it is chosen, and kNoChoice when it is let go.
    std::function<void(int index)> ChooseAction;

private:
    Ref<Text> mTalentName, mContent;
    Ref<Image> mBorderImg;
    Ref<Node> mLight;
    std::vector<Ref<Image>> mStars;
    std::vector<Sprite> mStarsSprite;   // Lit, unlit.
    std::vector<Sprite> mBorderSprite;  // By star from 1.

    int mIndex = 0;
};

}  // namespace gf
