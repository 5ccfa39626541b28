#pragma once

#include "framework/dialogs/BaseDialog.h"

namespace gf {

// A dialog that only tells something: its buttons, bound to ButtonClick, close it.
class NoticeDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    void ButtonClick();
};

}  // namespace gf
