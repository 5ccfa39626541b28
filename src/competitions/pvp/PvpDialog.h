#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/data/WordActions.h"
#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Animator;
class Image;
class PvpAddCockItem;
class PvpBoxItem;
class Text;

// The arena's lobby: the player's standing, chests and line-up, and the search for an opponent, which ends in the
// battle scene. Constant::PvpDialog; no parameters.
class PvpDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    void ButtonClick(const std::string& button);
    // After "guide1530" a search cannot be left. The ways out come back if it is refused.
    void EndGuideEvent(const std::string& step);

protected:
    void Start() override;

private:
    static const WordActions<PvpDialog>& GuideEnds();
    void Init();
    void UpdateUserName();
    void UpdateTickerTxt();
    void ShowRank();
    void ShowBestFightPower();

    void InitLineUp();
    void CockItemClick(int64_t uid, int index);
    void OnChoosePvpCock(int index, int64_t uid);
    // In slot order, with 0 for an empty slot.
    std::vector<int64_t> LineUpUIDs() const;

    void OfferTickets();
    void FindEnemy();
    void StartMatch();
    void EnterFight();
    void ShowSearching(bool isSearching);
    void ShowExits();

    void DeveloperClick(const std::string& button);

    Ref<Text> mUserNameTxt, mLvText, mMaxFightTxt, mTicketTxt, mScoreTxt;
    Ref<Image> mSegmentImg;
    std::vector<Ref<Image>> mStar;
    std::vector<Sprite> mStarIconSprites;  // Lit, unlit.
    std::vector<Ref<Node>> mWinCountObjs;
    std::vector<Ref<PvpAddCockItem>> mCockItems;
    std::vector<Ref<PvpBoxItem>> mPvpBoxs;
    Ref<Node> mFindEnemyObj, mCancleFindObj, mCloseButton;
    Ref<Animator> mFindSkeleton;  // Shown and hidden by its parent.
    Ref<Node> mGMButtonGainBox, mGMButtonWinOnce;

    std::function<void()> mUpdateTicketAction, mStartMatchEvent;
    bool mIsSearching = false;
    bool mIsGuided = false;
};

}  // namespace gf
