#pragma once

#include <string>
#include <vector>

#include "framework/dialogs/BaseDialog.h"
#include "model/records/PropsAmount.h"

namespace gf {

class Image;
class PropsWidget;
class Text;

// What the upgrade dialogs of the breeding house and the training ground share: the two levels, the cost and the
// button. Each "next" text, and the button's image, lies in a parent of its own that is hidden at the top level.
class BuildingUpgradeDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "upLevel" or "close".
    void ButtonClick(const std::string& button);

protected:
    void Start() override;

    // Draws the whole dialog, by way of ShowLevel and, below the top level, ShowCost.
    virtual void InitUI() = 0;
    virtual void Upgrade() = 0;
    // What Upgrade does once the upgrade is done: the dialog redrawn for the new level.
    void Upgraded();

    void ShowLevel(int level, bool isMaxLevel);
    // `gold` is the price before discounts.
    void ShowCost(int gold, const std::vector<PropsAmount>& items);

    Ref<Image> mButtonUpgradeLevelImage;

private:
    Ref<Text> mCueLevel, mNextLevel;
    Ref<PropsWidget> mCostGold;
    std::vector<Ref<PropsWidget>> mPropsWidgets;
    Ref<Node> mCostRoot, mMaxLevelRoot;
};

}  // namespace gf
