#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Image;
class MoraAnim;
class Text;

// Step is paper.
enum class MoraType { None, Stone, Scissors, Step };

// Rock-paper-scissors against an egg, for a pot of gold that each win doubles. Constant::MoraDialog.
//   "callBack"  void(), optional: run when the player leaves
class MoraDialog : public BaseDialog {
public:
    // None is a draw.
    enum class BattleResult { None, Win, Lose };

    void Describe(Fields& fields) override;

    static BattleResult Judge(MoraType self, MoraType egg);

    MoraType EggHand() const { return mEggMoraType; }
    bool IsWaitingForCard() const { return mIsSelectCard; }

private:
    void Start() override;
    void ButtonClick(const std::string& parameter);

    void StartGame();
    void AgainGame();
    void StartDownTime();
    void ShowTimeLeft(float seconds);
    void SelectCard(int index);
    void Reveal(int index);
    void Settle(BattleResult result);
    void WinBack();
    void Leave();

    Ref<MoraAnim> mMoraAnim;
    Ref<Image> mRoundResultIcon;
    std::vector<Sprite> mRoundResultIconSprites;  // By BattleResult.
    Ref<Text> mGoldValue, mLoseGoldTip, mSelectDownTimeText;
    Ref<Node> mAgainRoot, mLoseRoot;
    Ref<Image> mSelectDownTimeSlider;

    int64_t mCurGold = 0;
    MoraType mEggMoraType = MoraType::None;
    bool mIsSelectCard = false;
    // From a win until a loss: leaving then pays the pot, even in the middle of the next game.
    bool mIsHasReward = false;
};

}  // namespace gf
