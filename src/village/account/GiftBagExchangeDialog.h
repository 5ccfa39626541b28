#pragma once

#include <string>

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class TextInput;

// Redeems a code with the server. It stays open for the next one.
class GiftBagExchangeDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "close" or "exchange".
    void ButtonClick(const std::string& type);
    void RequestGiftCode();
    // Shows what two ";" lists of item ids and counts have granted.
    static void ShowReward(const std::string& propsIDs, const std::string& counts);

private:
    Ref<TextInput> mInputTxt;
};

}  // namespace gf
