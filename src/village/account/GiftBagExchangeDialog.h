#pragma once

#include <string>

#include "framework/dialogs/BaseDialog.h"
#include "model/HeldGains.h"

namespace gf {

class TextInput;

// Redeems a code with the server. It stays open for the next one.
class GiftBagExchangeDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "close" or "exchange".
    void ButtonClick(const std::string& type);
    void RequestGiftCode();
    // Shows what two ";" lists of item ids and counts have granted, and the gains of that payment.
    static void ShowReward(const std::string& propsIDs, const std::string& counts, const HeldGains& gains);

private:
    Ref<TextInput> mInputTxt;
};

}  // namespace gf
