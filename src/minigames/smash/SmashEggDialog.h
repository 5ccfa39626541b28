#pragma once

#include <array>
#include <vector>

#include "framework/dialogs/BaseDialog.h"
#include "minigames/smash/SmashEggItem.h"

namespace gf {

// Six eggs hide six prizes; the first smashes are free and each later one costs more. Constant::SmashEggDialog.
//   "callBack"  void(), optional: run when the player leaves
//   "isWild"    bool: a rooster won here is a wild one
class SmashEggDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void ButtonClick(const std::string& parameter);

    static std::vector<SmashEggReward> ListPrizes();
    void FillPools();
    Routine PlayOpening();
    void WobbleAnEgg();

    void ClickButtonClick(int index, int price);
    void GetEggReward(int index);
    Routine Knock(int index);
    void EggBrokenCallBack(int eggIndex, int price);
    void Grant(const SmashEggReward& reward) const;

    Ref<Animator> mAnimCtrl;  // The hammer's.
    std::vector<Ref<SmashEggItem>> mEggs;
    Ref<Node> mStarButton;  // Shields the eggs while anything moves.
    Ref<Node> mCenterPoint;

    int mCurSelctNumber = 0;
    // From the press on an egg until its prize is paid.
    bool mIsSmashing = false;
    // The prizes still to be won, by tier.
    std::array<std::vector<SmashEggReward>, 3> mPools;
};

}  // namespace gf
