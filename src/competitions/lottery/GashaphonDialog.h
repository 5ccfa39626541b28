#pragma once

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/HeldGains.h"
#include "model/records/RewardInfo.h"

namespace gf {

class Animator;
class Image;
class Text;

// The capsule machine: watched videos earn a draw, one a day and five in all. Constant::GashaphonDialog.
// A draw is booked and paid when the server answers, whether or not the machine is still open; only the show waits.
class GashaphonDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    void ButtonClick(const std::string& type);

protected:
    void Start() override;

private:
    void Init();
    void PerformFirstAnimation();
    // `paid` is the game's own prize, for a `rewardType` that is no real one.
    Routine Present(int rewardType, RewardInfo paid, HeldGains gains);
    void ShowRealPrize(int rewardType);
    void HideShow();

    Ref<Node> mAdvertisementObj, mLunckDrawObj;  // The roll progress and the draw button; one shows at a time.
    Ref<Text> mAdvertisementTxt, mLuckDrawCount, mActiveTime;
    Ref<Node> mAddressObj;
    Ref<Animator> mSpin_1, mSpin_2;  // The machine; the capsule that bursts in front of it.
    Ref<Image> mBlackPanel;
    Ref<Node> mGifeShow;
    Ref<Image> mRewardIcon, mRewardName;
    std::vector<Sprite> mRewardIconSprites, mRewardNameSprites;  // By real-prize type, from 1.
};

}  // namespace gf
