#pragma once

#include "framework/dialogs/BaseDialog.h"

namespace gf {

// The lottery's rules in short. Constant::LotteryTipDialog.
class LotteryTipDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // Opens the full rules in the browser.
    void Rule();
    // The close button and the mask.
    void ButtonClick();
};

}  // namespace gf
