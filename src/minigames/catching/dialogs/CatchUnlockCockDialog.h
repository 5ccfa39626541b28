#pragma once

#include <string>

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class UnlockCockItem;

// Lists every kind of egg. Constant::CatchUnlockCockDialog; no parameters.
class CatchUnlockCockDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    void ButtonClick(const std::string& parameter);

protected:
    void Start() override;

private:
    Ref<Node> mScrollRoot;
    Ref<UnlockCockItem> mCockItem;
};

}  // namespace gf
