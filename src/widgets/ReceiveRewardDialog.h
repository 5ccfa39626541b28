#pragma once

#include <vector>

#include "framework/dialogs/BaseDialog.h"
#include "model/HeldGains.h"

namespace gf {

class PropsWidget;
struct RewardInfo;

// Shows what the player has just been given; it pays nothing itself. Constant::ReceiveRewardDialog.
//   "rewardInfo"  RewardInfo
//   "gains"       HeldGains, optional: the gain displays of the payment, which start above the pop-up once it has
//                 opened, so that they cover none of the prize
//   "callBack"    void(), optional: run when the player dismisses it
class ReceiveRewardDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // Wrap the payment in HeldGains::Hold and hand its gains here.
    static void Open(const RewardInfo& reward, const HeldGains& gains);

    void ButtonClick();

protected:
    void Start() override;

private:
    // Adds an icon when the layout's are used up.
    PropsWidget& ShowIcon(size_t index);
    void ArrangeIcons(size_t count);
    Routine ShowGains(HeldGains gains);

    std::vector<Ref<PropsWidget>> mPropsWidget;
    Ref<Node> mGainsFrom;
};

}  // namespace gf
