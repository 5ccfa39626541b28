#pragma once

#include "engine/animation/Tween.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"
#include "model/records/CockInfo.h"

namespace gf {

class Image;
class Text;

// One talent card of the offer before a fight.
class SelectTalentItem : public Component {
public:
    void Describe(Fields& fields) override;

    // Pops the card in. `callback` runs for the first tap only.
    void Init(const CockTalentInfo& talent, int power, std::function<void()> callback);
    // Marks the card as taken.
    void ShowLight();

private:
    void Show();
    void ButtonClick();

    Ref<Text> mSkillName, mSkillTalent, mAddPower;
    Ref<Image> mLight, mFrameImage, mKindIcon;
    std::vector<Sprite> mFrameList;  // By star.
    std::vector<Ref<Node>> mStars;

    std::function<void()> mCallback;
    Tween mTween;
};

}  // namespace gf
