#pragma once

#include <string>
#include <vector>
#include "framework/dialogs/BaseDialog.h"

namespace gf {

class DispatchWidget;
class Text;

// The list of realms. Constant::DispatchSelectDialog.
class DispatchSelectDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "close".
    void ButtonClick(const std::string& button);

protected:
    void Start() override;

private:
    Ref<Node> mScrollRoot;
    Ref<DispatchWidget> mDispatchItem;
    Ref<Text> mTip;

    std::vector<Ref<DispatchWidget>> mDispatch;
};

}  // namespace gf
