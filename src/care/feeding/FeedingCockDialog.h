#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/assets/Sprite.h"
#include "framework/dialogs/BaseDialog.h"
#include "tables/GameEnums.h"

namespace gf {

class Animator;
class Image;
class MyCockInfo;
class NumberWidget;
class PropsWidget;
class Text;

// Feeds one rooster: experience on page 1, growth on page 2, each with a preview of what it will bring.
// Constant::FeedingCockDialog. It announces gains with MSG_COCK_IS_UP_LEVEL and MSG_COCK_IS_UP_GROW.
//   "cockUID"  int64_t  an owned rooster
class FeedingCockDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    void ButtonClick(const std::string& button);
    void PropClickEvent(int propsID);

protected:
    void Start() override;

private:
    enum class Page { Level, Growth };
    static constexpr int kNoSelection = -1;

    struct StatRow {
        CockPropertyType property;
        Text& current;
        Text& next;  // Shown and hidden by its parent.
        Image& icon;
        const std::vector<Sprite>& looks;  // By page.
    };
    std::array<StatRow, 4> StatRows() const;
    const std::vector<Ref<PropsWidget>>& PageWidgets() const;

    void AddHeldFeed(PropsType type, Node& root, std::vector<Ref<PropsWidget>>& widgets);
    void ShowHeldCount(PropsWidget& widget, int propsID);
    void ShowPropsRoot(Page page);
    void ShowPropTip(int propsID);

    void InitUI();
    void AnnouncePowerGain(const MyCockInfo& cock);
    void ShowStats(const MyCockInfo& cock);
    void ShowGrowth(const MyCockInfo& cock);

    void FeedingCock();
    void UpOnceLevel();
    // Points the player to more feed when there is none to select.
    bool RequireFeed() const;
    void OnFed(int code);

    Ref<Image> mCockIcon, mCockAttack0, mCockAttack1;
    std::vector<Sprite> mNormalAttackSprites;  // By attack kind from 1.
    Ref<NumberWidget> mCockLevel;
    Ref<Text> mLevelCurrentMaxTxt, mExpValue;
    Ref<Image> mExpSlider;

    Ref<Text> mCurAttack, mNextAttack, mCurDefense, mNextDefense, mCurHp, mNextHp, mCurMomentum, mNextMomentum;
    Ref<Image> mAttackIcon, mDefenseIcon, mHpIcon, mMomentumIcon;
    std::vector<Sprite> mAttackSprites, mDefenseSprites, mHpSprites, mMomentumSprites;
    Ref<Text> mFightPower, mGrowScore;  // Shown and hidden by their parents.
    Ref<Text> mPowerAddTxt;
    Ref<Animator> mAnim;

    Ref<PropsWidget> mPropWidget;
    Ref<Node> mExpRoot, mPropertyRoot, mPage1, mPage2, mButtonFeedOnceLevel;
    Ref<Text> mTip;
    std::vector<Ref<Image>> mButtonPageBgs, mButtonPageTittles;
    std::vector<Sprite> mButtonPageBgSprites;      // Active, inactive.
    std::vector<Sprite> mButtonPageTittleSprites;  // The same pair for each tab.

    int64_t mCockUId = 0;
    int mSelectPropId = kNoSelection;
    Page mCurPage = Page::Level;
    int oldPower = 0;  // The fight power last announced.
    std::vector<Ref<PropsWidget>> mExpProps, mPropertyProps;
};

}  // namespace gf
