#pragma once

#include <string>

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Text;

// The contest's poster, with its hours and rules. Constant::BeautyEnterDialog; no parameters.
class BeautyEnterDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "Enter" or "Close".
    void ButtonClick(const std::string& button);

protected:
    void Start() override;

private:
    void Enter();

    // Until the campaign opens the contest, its entry looks locked and names the stage that opens it.
    Ref<Node> mEnterButton, mLockedEnterButton;
    Ref<Text> mLockedEnterText;
};

}  // namespace gf
