#pragma once

#include <string>
#include <vector>

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class PropsWidget;

// For developers: a tap on any item grants some of it.
class GMShopDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "close", or "passLevel" to win the current level.
    void ButtonClick(const std::string& parameter);
    void PropClickEvent(int propsID);

protected:
    void Start() override;

private:
    void ShowStock(PropsWidget& icon, int propsID);

    Ref<PropsWidget> mPropsItem;  // The template of an icon.
    Ref<Node> mScrollRoot;
    std::vector<Ref<PropsWidget>> mPropsWidgets;
};

}  // namespace gf
