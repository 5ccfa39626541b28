#pragma once

#include <string>

#include "framework/dialogs/BaseDialog.h"

namespace gf {

// The contest's poster, with its hours and rules. Constant::BeautyEnterDialog; no parameters.
class BeautyEnterDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "Enter" or "Close".
    void ButtonClick(const std::string& button);

private:
    void Enter();
};

}  // namespace gf
