/*
 * Declares the dialog that owns the realm entries, which it clones from a template and redraws
 * when an expedition changes.
 */
#pragma once

#include <string>
#include <vector>
#include "framework/dialogs/NoticeDialog.h"

namespace gf {

class DispatchWidget;
class Text;

// The list of realms. Constant::DispatchSelectDialog.
class DispatchSelectDialog : public NoticeDialog {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    Ref<Node> mScrollRoot;
    Ref<DispatchWidget> mDispatchItem;
    Ref<Text> mTip;

    // In table order, filled once by Start; kept so that the notification can reach each entry.
    std::vector<Ref<DispatchWidget>> mDispatch;
};

}  // namespace gf
