#pragma once

#include "engine/animation/Tween.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"
#include "model/records/CockInfo.h"

namespace gf {

class Image;
class Text;
struct Static_Talent_t;

// One talent card of the offer before a fight.
class SelectTalentItem : public Component {
public:
    using Callback = std::function<void(const std::string& talentId, int star)>;

    void Describe(Fields& fields) override;

    // Pops the card in. `callback` runs for the first tap only.
    void Init(const std::string& talentId, int star, int power, Callback callback);
    // Stops the pop-in.
    void Clear() { mTween.Kill(); }
    // Marks the card as taken.
    void ShowLight();

private:
    void Show();
    void ButtonClick();

    Ref<Text> mSkillName, mSkillTalent, mAddPower;
    Ref<Image> mLight, mFrameImage;
    std::vector<Sprite> mFrameList;  // By star.

    const Static_Talent_t* mData = nullptr;
    int mStar = 1;
    Callback mCallback;
    Tween mTween;
};

}  // namespace gf
