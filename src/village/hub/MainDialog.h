#pragma once

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/data/WordActions.h"
#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Image;
class OpacityGroup;
class Text;

// The village's buttons, with their red dots and the daily tasks' lock, and the pop-ups that open by themselves. It
// refreshes once a second, and hides while a full-screen dialog is open.
class MainDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    void ButtonClick(const std::string& button);
    // "guide1902" puts the shop's first offer on sale.
    void StartGuideEvent(const std::string& step);

protected:
    void Start() override;

private:
    static const WordActions<MainDialog>& GuideSteps();
    void Refresh();
    void RefreshAdsBox();
    void RefreshDailyTask();

    Ref<Text> mAdsBoxDownTime;
    Ref<Node> mAdsButton;  // Shown and hidden with its parent.
    Ref<Image> mAdsIcon;
    std::vector<Sprite> mAdsIconSprites;  // Successive gift boxes take turns with these two.
    Ref<Image> mSignInRed, mDailyTaskRed, mBeautyRed, mComboRed;
    Ref<Node> mDailyTaskLocked;
    Ref<OpacityGroup> mGMButton;
    Ref<Node> mLotteryButton;
    int mDailyTaskOpenLevel = 0;
};

}  // namespace gf
