#pragma once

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
    using Pool = std::vector<SmashEggReward>;

    static constexpr int mFreeNumber = 2;
    // The tiers of the six prizes.
    static constexpr int mRewardLevels[] = {1, 2, 2, 3, 3, 3};
    // A roll from 0 to 100 is of tier 1 up to the first number, of tier 2 up to the sum of both, and else of tier 3.
    static constexpr int mLevelProperty[] = {5, 25};

    void Start() override;
    void ButtonClick(const std::string& parameter);

    static Pool ListPrizes();
    Pool& PoolOf(int level);
    // False when the table holds too few prizes of a tier.
    bool FillPools();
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
    // The prizes still to be won.
    Pool mRwardLevel1s, mRwardLevel2s, mRwardLevel3s;
};

}  // namespace gf
