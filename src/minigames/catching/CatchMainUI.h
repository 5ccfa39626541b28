#pragma once

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/data/WordActions.h"
#include "framework/dialogs/BaseDialog.h"

namespace gf {

class CatchDialog;
class Image;
class Text;

// The menu of the catching scene, from which the field is entered in either mode.
class CatchMainUI : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // Takes the place of the field.
    void ShowMenu();

    // "close", "entry1", "entry2", "upgradeLevelCatch" or "unlockTip".
    void ButtonClick(const std::string& parameter);
    // The tutorial's hook for the steps that lead into the field.
    void StartGuideEvent(const std::string& parameter);

    // Opens the dialog of "upgradeLevelCatch" or "unlockTip", and ignores any other button.
    static void OpenHillDialog(const std::string& button);

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // How many slingshots the player has, of all kinds.
    static int SlignIsEnoug();

protected:
    void Start() override;

private:
    static const WordActions<CatchMainUI>& GuideStarts();
    void EnterWild();
    void OfferEnergy();
    // Enters the mode, unless the roster has no room for a hunt.
    void CheckEntry(int modle);
    void Entry(int modle);

    void UpdateWeather();
    void UpdateCatchEnergy();
    void ShowUpLevelRed();

    Ref<CatchDialog> mCatchDialog;
    Ref<Node> mUpLevelRed;
    Ref<Node> mLockObj, mUnlockObj;
    Ref<Text> mLockTip;
    Ref<Image> mWeatherIcon;
    std::vector<Sprite> mWeatherIconSprites;
    Ref<Text> mCatchEnergy;
    Ref<Image> mSliderEnergy;
    Ref<Node> mBulletRoot;
    Ref<Node> mCatchModleScene1, mCatchModleScene2;

    // The tutorial needs neither energy nor free slots.
    bool mIsIgnoreJudge = false;
};

}  // namespace gf
