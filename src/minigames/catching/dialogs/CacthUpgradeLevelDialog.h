#pragma once

#include <string>
#include <vector>

#include "engine/data/WordActions.h"
#include "framework/dialogs/BaseDialog.h"

namespace gf {

class PropsWidget;
class Text;
struct Static_Catch_t;

// Compares the egg hill's level with the next and upgrades it. Constant::CacthUpgradeLevelDialog; no parameters.
class CacthUpgradeLevelDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "close" or "upgradeLevelCatch".
    void ButtonClick(const std::string& parameter);
    // The tutorial's hook, called with a step that starts.
    void StartGuideEvent(const std::string& parameter);

protected:
    void Start() override;

private:
    static const WordActions<CacthUpgradeLevelDialog>& GuideStarts();
    // After an upgrade (`isButtonClick`) it also reveals the egg that has been unlocked.
    void InitUI(bool isButtonClick);
    // `next` is null at the last level.
    void ShowNextLevel(const Static_Catch_t* next);
    void ShowCosts();
    void ShowNextUnlock();
    void RevealEgg();

    // Each text of the next level lies in a box of its own.
    Ref<Text> mCueLevel, mNextLevel;
    Ref<Text> mCurCockLevel, mMaxCockLevel;
    Ref<Node> mAlgebraObj;
    Ref<Text> mCurrentAlgebra, mNextAlgebra;
    Ref<Node> mUnlockEgg, mUnlockCock;  // The next level brings a new egg.
    Ref<PropsWidget> mCostGold;         // Its grandparent is the whole gold cost.
    std::vector<Ref<PropsWidget>> mPropsWidgets;
    Ref<Node> mButtonUpgradeLevelImage;
    Ref<Node> ImgLvobj;
    Ref<Text> mTipsTxt;
    Ref<Node> mUnlockCockItem;

    const Static_Catch_t* curData = nullptr;
    bool mIsHasGuide = false;
};

}  // namespace gf
