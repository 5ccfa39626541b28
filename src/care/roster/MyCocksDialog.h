#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "framework/dialogs/BaseDialog.h"
#include "framework/widgets/ReuseScrollRectCtrl.h"

namespace gf {

class CockChildItem;
class CockItem;
class Image;
class MyCockInfo;
class NumberWidget;
class TalentWidget;
class Text;

// The player's roosters: the roster, or with a mode the picker of a feature. Constant::MyCocksDialog.
// A picker greys out the roosters that its feature refuses, and calls back just before it closes.
//
//   "tittle"        string           the mode; anything else is the roster
//   "index"         int              the caller's slot              Mating, Train, Beauty, dispatch, Pvp
//   "callBack"      void(int index, int64_t uid)                    the same; uid 0 empties a training slot
//   "cocksUIDList"  vector<int64_t>  the roosters already chosen    Mating, Auction, dispatch, Pvp
//   "isHasGuide"    bool             the tutorial is picking        Mating
//   "Auction"       void(const AuctionItem&)                        Auction
//   "comboCock"     int              the recipe's species           Mech
//   "selectedUID"   int64_t          the rooster on the workbench   Mech
//   "Mech"          void(int64_t uid)                               Mech
class MyCocksDialog : public BaseDialog, public IReuseScrollRect {
public:
    void Describe(Fields& fields) override;

    void ButtonClick(const std::string& button);
    void ButtonSort(const std::string& button);
    // Explains the stat of that name.
    void PropertyClick(const std::string& key);

    Vec2 GetItemSize() override;
    Vec2 GetItemGap() override { return {10, 10}; }
    int GetAllDataCount() override;
    std::vector<Ref<Node>> CreateUIItems(int count) override;
    void UpdateItem(int itemIndex, int dataIndex) override;
    int GetEachLineCount() override { return 3; }

protected:
    void Start() override;

private:
    enum class Mode { Roster, Mating, Train, Auction, Beauty, Dispatch, Pvp, Mech };
    enum class Page { Property, Growth, Talent };
    enum class SortKey { FightPower, Growth, Quality };

    // The grid.
    void InitUI();
    void SortCock(SortKey key);
    void ShowCockProperty(Page page);
    void ShowCardScore(CockItem& card) const;
    void CockItemEvent(int64_t uid, int index);
    void UpdateSelectItem(int64_t uid, int index);
    void RefreshSelectCockInfo();

    // The details pane.
    void ShowCockInfo(int64_t uid);
    void ShowStats(const MyCockInfo& cock);
    void ShowCockLock(bool isLocked);
    void UpdateFeedRed();

    // The roster's own actions.
    void OfferSlot();
    void SellCock();
    // The buttons that concern the selected rooster alone.
    void ActOn(const MyCockInfo& cock, const std::string& button);
    void LockCock(const MyCockInfo& cock);
    void OpenFeeding();
    // Asks the player to select a rooster when none is.
    bool RequireSelection() const;

    // The picker.
    // Reads the mode and shows its buttons.
    void EnterMode();
    void PutGuideCockFirst();
    bool IsEligible(int64_t uid, bool isShowTip) const;
    void Confirm();
    void HandOver(int64_t uid);

    Ref<Node> mCockInfoRoot;
    Ref<Image> mCockIcon, mCockSpecial, mCockLocked;
    std::vector<Sprite> mCockSprcialSprites;  // Myth, variant.
    Ref<Text> mCockName;
    Ref<NumberWidget> mCockLevel;
    Ref<CockChildItem> mCockChildIndex;

    Ref<Node> mCockPropertyRoot;
    Ref<Text> mCockHp, mCockAttack, mCockMomentum, mCockDefense, mCockFightPower;
    Ref<Node> mCockGrowingRoot;
    Ref<Text> mCockHpGrowing, mCockAttckGrowing, mCockDefenseGrowing, mCockMomentumGrowing, mCockAllGrowing;
    Ref<Image> mCockHpGrowingQualityFlag, mCockAttackGrowingQualityFlag, mCockDefenseGrowingQualityFlag,
        mCockMomentumGrowingQualityFlag;

    Ref<Image> mSkillIcon, mSkillAttack0, mSkillAttack1;
    std::vector<Sprite> mSkillSprites;  // Of the normal attacks, by kind from 1.
    std::vector<Ref<TalentWidget>> mCockTalentInfos;
    Ref<Node> mCockTalentRoot;

    Ref<CockItem> mCockItem;
    Ref<Node> mScrollRoot;
    Ref<ReuseScrollRectCtrl> mReuseScrollRectCtrl;

    Ref<Node> mFeedRoot, mSellRoot, mFeedRed;
    Ref<Node> mOnTrainRoot, mOffTrainButton, mOnMatingRoot, mOnAuctionRoot, mOnDispatchRoot, mOnBeautyRoot, mOnPvpRoot,
        mOnMenchRoot;

    std::vector<Sprite> mPageButtonSprites, mPropertySprites, mGrowingSprites;  // Inactive, active.
    Ref<Image> mPropertyButtonBg, mGrowingButtonBg, mTalentButtonBg, mPropertyButtonTittle, mGrowingButtonTittle;

    Ref<Image> mSortTittleIcon;
    std::vector<Sprite> mSortTittleIconSprites;  // By SortKey.
    Ref<Node> mSortRoot;

    std::vector<Ref<CockItem>> mCockItemList;
    std::vector<std::shared_ptr<MyCockInfo>> mCocks;  // In the grid's order.
    int64_t mSelectCockUID = 0;
    Mode mCurTittle = Mode::Roster;
    std::string mConfirmButton;  // Of the mode; empty for the roster.
    Page mCurPageIndex = Page::Property;
    bool mCardsShowGrowth = false;  // The talent page leaves the cards with the score of the page before.
};

}  // namespace gf
