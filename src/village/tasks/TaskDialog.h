#pragma once

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Image;
class Text;

// The current main-quest task: pays its reward when it is done, and otherwise leads to the place where it is done.
class TaskDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "close" or "click".
    void ButtonClick(const std::string& parameter);
    // Called when the tutorial's first claim is over: the moment to ask whether the game may send reminders.
    void OnGuideEnd();

protected:
    void Start() override;

private:
    enum SpriteIndex { kGoldSprite, kDiamondSprite, kClaimSprite, kGoSprite };

    void ClaimOrGo();

    Ref<Text> text_description, text_progress, money_taskreward;
    Ref<Image> Reward;
    std::vector<Sprite> spritess;  // By SpriteIndex.
    Ref<Image> button;
};

}  // namespace gf
