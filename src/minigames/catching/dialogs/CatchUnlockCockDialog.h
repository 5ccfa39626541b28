#pragma once

#include <string>

#include "framework/dialogs/NoticeDialog.h"

namespace gf {

class UnlockCockItem;

// Lists every kind of egg. Constant::CatchUnlockCockDialog; no parameters.
class CatchUnlockCockDialog : public NoticeDialog {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    Ref<Node> mScrollRoot;
    Ref<UnlockCockItem> mCockItem;
};

}  // namespace gf
