#pragma once

#include <string>

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class AchievementCard;
class Text;

// The achievements of one of three tabs, and the bonuses that the completed ones add up to. Nothing is claimed by hand.
class AchievementDialog : public BaseDialog {
public:
    // The folder of the cards' pictures.
    static constexpr const char* mCardPath = "AchievementCard/";

    void Describe(Fields& fields) override;

    // "collect", "growup" or "course".
    void ToggleButtonClick(const std::string& type, bool isOn);
    void ButtonClick();

protected:
    void Start() override;

private:
    void UpdateShowPanel(int tab);

    Ref<AchievementCard> mAchievePrefab;
    Ref<Node> mAchieveParentTran;
    Ref<Text> mPowerTxt, mArchitectureTxt, mCommodityTxt, mSlingshotTxt;
};

}  // namespace gf
