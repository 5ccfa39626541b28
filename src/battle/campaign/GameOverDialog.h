#pragma once

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Animator;
class CockItem;
class PropsWidget;

// The result of a campaign fight: the reward after a win, ways to grow stronger after a loss.
// Parameters: "groupID", "levelID" (int), "cockUID" (int64_t), "isWin", "isHasReward" (bool).
class GameOverDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;
    void ButtonClick(const std::string& button);

private:
    void Start() override;

    void ShowFighter(bool isWin);
    void ShowReward();
    void ShowShortcuts();
    void Claim(bool isTripled);

    Ref<Node> mBattleWinRoot, mBattleLoseRoot;
    Ref<Animator> mWinSpin, mLoseSpin;
    Ref<CockItem> mBattleCockItem;
    std::vector<Ref<PropsWidget>> mPropsWidgets;
    Ref<Node> mRewardRoot, mNoRewardRoot;
    Ref<Node> mFeedButton, mMatingButton, mDispatchButton;

    int mGroupID = 0, mLevelID = 0;
    // The rule book pays whenever it is asked.
    bool mIsRewardDue = false;
};

}  // namespace gf
