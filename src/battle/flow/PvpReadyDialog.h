#pragma once

#include "engine/data/WordActions.h"
#include "framework/dialogs/BaseDialog.h"

namespace gf {

class BattleAnim;
class BattleDialog;
class CockItem;
class Image;
class MyCockInfo;
class PvpWarCockItem;
class Text;

// Presents the two teams of a PvP match and runs its rounds. The loser of a round is replaced by the next rooster of
// its team; the winner stays, with the share of its Hp that it had left. The line-ups come from RunningManager.
class PvpReadyDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    void InitPvpUI();
    // A round is over.
    void ShowFightResult(bool isWin);
    // Gives the match up and goes back to the village.
    void Forfeit();
    // The rule book has the match's outcome.
    bool IsSettled() const { return mIsSettled; }

private:
    static const WordActions<PvpReadyDialog>& GuideStarts();
    static const WordActions<PvpReadyDialog>& GuideEnds();
    void ShowTeams();
    void ShowPlayers();
    void StartReadyFight2();
    void StartRound(std::function<void()> placeFighters);
    MyCockInfo MyFighter() const;
    void PlaceMyFighter();
    void PlaceEnemyFighter();
    // Makes room for the fighters' talent badges above the line-ups.
    void RestFightCockRootPosition();
    void Settle(bool isWin);

    void StartGuideEvent(const std::string& step);
    void EndGuideEvent(const std::string& step);

    Ref<BattleDialog> mBattleDialog;
    std::vector<Ref<CockItem>> mReadyMyCocks, mReadyEnemyCocks;
    Ref<Image> mMyPvpLevel, mEnemyPvpLevel;
    Ref<Text> mMyPvpScore, mEnemyScore, mMyName, mEnemyName;
    std::vector<Ref<PvpWarCockItem>> mFightMyCocks, mFightEnemyCocks;
    Ref<BattleAnim> mBattleAnim;

    int mRound = 0;
    size_t mMyFightCockIndex = 0, mEnemyFightCockIndex = 0;
    float mOldPosY = 0;
    bool mIsHaseGuide = false;  // The tutorial holds the ready screen.
    bool mHasLeftReadyScreen = false;
    bool mIsSettled = false;
};

}  // namespace gf
