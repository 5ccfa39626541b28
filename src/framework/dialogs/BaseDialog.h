#pragma once

#include "framework/core/CustomBehaviour.h"
#include "framework/dialogs/DialogParams.h"

namespace gf {

// The component on the root of a dialog's layout. A dialog reads its parameters in Start: they are attached after
// it has woken.
//
//     void FeedDialog::Start() {
//         mCockUID = GetParameter<int64_t>("cockUID");
//         Subscribe(Constant::MSG_UPDATE_GOLD, [this] { Refresh(); });
//     }
//
//     void FeedDialog::ButtonClick(const std::string& button) {
//         AudioManager::PlayDefaultClickSound();
//         if (button == "close") Close();
//     }
class BaseDialog : public CustomBehaviour {
public:
    void Describe(Fields& fields) override;

    // Plays the closing animation, if the layout has one, and destroys the dialog. Its buttons go dead at once.
    void Close();

    // `fallback` when the key is absent; DialogValue lists what can be read as what.
    template <typename T>
    T GetParameter(std::string_view key, T fallback = T{}) const {
        return parameters.Get<T>(key, std::move(fallback));
    }
    const DialogParams& GetParameter() const { return parameters; }
    void SetParameter(DialogParams newParameters) { parameters = std::move(newParameters); }

    // Whether the dialog has begun to close.
    bool GetDestroy() const { return isDestroy; }
    void SetDestroy(bool destroy);

    // Deactivates the dialog after `delay` seconds of scaled time. A pending hide is cancelled first, and a delay of 0
    // or less hides nothing.
    void Hide(float delay);
    void Show();

    // Full screen: the dialogs below are hidden while this one is open.
    bool mHideLowerDialog = false;
    // Whether a full-screen dialog above may hide this one.
    bool mHideEnable = true;
    // A pop-up that asks for the player's attention on its own (a reward, a prompt): while one shows, the next waits
    // its turn.
    bool mIsPopUp = false;

private:
    void CancelHide();

    DialogParams parameters;
    bool isDestroy = false;
    int64_t mHideTimer = -1;
};

}  // namespace gf
