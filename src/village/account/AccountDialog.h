#pragma once

#include <string>

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Image;
class NumberWidget;
class Text;
class Toggle;

// The player's level, the sound switches, and the ways to the redeem codes and the legal texts.
class AccountDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "close", "gift" (redeem codes), "yinsi" (privacy), "yhxy" (user agreement) or "ClearAdCache".
    void ButtonClick(const std::string& parameter);
    // A switch takes effect at once, and is stored when the screen closes, also when it makes way for the redeem
    // codes: else the choice would be lost at the next start.
    void SoundEvent(bool isOn);
    void MusicEvent(bool isOn);

protected:
    void Start() override;

private:
    void StoreAndClose();

    Ref<NumberWidget> mLevelCtrl;
    Ref<Text> mUserExp;
    Ref<Image> mExpSlider;
    Ref<Toggle> mSound, mMusic;
};

}  // namespace gf
