#pragma once

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class TextInput;

// Asks where to send a real prize. The address goes to the server and is not kept. Constant::LotteryDialog.
class LotteryDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    void SubmitButtonClick();
    // Closes, after a warning while no address has been accepted.
    void ButtonClick();

private:
    void Send();

    Ref<TextInput> mNameInput, mPhoneInput, mAddressInput, mQQNumInput;

    bool mIsSending = false;  // Until the server refuses, so that a double tap sends the address once.
};

}  // namespace gf
