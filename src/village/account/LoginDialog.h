#pragma once

#include <string>

#include "framework/dialogs/BaseDialog.h"

namespace gf {

// The loading screen's three buttons as a dialog. Nothing opens it.
class LoginDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "enterGame", "ageTip" or "questionTip".
    void ButtonClick(const std::string& parameter);
};

}  // namespace gf
