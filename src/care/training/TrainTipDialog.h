#pragma once

#include "framework/dialogs/BaseDialog.h"

namespace gf {

// Explains the training ground. Constant::TrainTipDialog.
class TrainTipDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // Closes.
    void ButtonClick();
};

}  // namespace gf
