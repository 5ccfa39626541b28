#pragma once

#include <vector>

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class PropsWidget;

// Shows what the player has just been given; it pays nothing itself. Constant::ReceiveRewardDialog.
//   "rewardInfo"  RewardInfo
//   "callBack"    void(), optional: run when the player dismisses it
class ReceiveRewardDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    void ButtonClick();

protected:
    void Start() override;

private:
    // Adds an icon when the layout's are used up.
    PropsWidget& ShowIcon(size_t index);
    void ArrangeIcons(size_t count);

    std::vector<Ref<PropsWidget>> mPropsWidget;
};

}  // namespace gf
