#pragma once

#include <functional>
#include <string>
#include <vector>
#include "engine/assets/Sprite.h"
#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Image;
class PropsWidget;
class Text;

// Upgrades the slingshot workshop; every level adds a recipe. Constant::PropHouseLevelUpDialog.
class PropHouseLevelUpDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // `callback` runs when the player leaves the dialog.
    void Init(std::function<void()> callback) { mCallBack = std::move(callback); }

    // "LVUP" or "Exit".
    void ButtonClick(const std::string& button);

protected:
    void Start() override;

private:
    void UpdataDialog();
    void ShowCost(int level);
    void ShowUnlock(int level);
    void Upgrade();

    Ref<Node> LevelUp;  // The two levels and the arrow between them.
    Ref<Text> nowLV, nextLV;
    Ref<Node> maxLv;
    Ref<Node> Unlock;
    Ref<Image> UnlockSlingShotName;
    std::vector<Sprite> slingshot;  // Entry L is the slingshot that level L + 1 adds.
    Ref<Text> mUnlockName, mUnlockDescription;
    Ref<Node> NeedItem;                           // The cost, and the button that pays it.
    std::vector<Ref<PropsWidget>> mPropsWidgets;  // Gold, then the materials.

    std::function<void()> mCallBack;
};

}  // namespace gf
