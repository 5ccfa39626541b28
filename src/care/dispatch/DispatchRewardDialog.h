#pragma once

#include <string>
#include <vector>
#include "framework/dialogs/BaseDialog.h"

namespace gf {

class CockItem;
class PropsWidget;

// Welcomes a team back and pays its reward, threefold after a video. Constant::DispatchRewardDialog.
//
//   "dispatchID"  int  the realm
class DispatchRewardDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "onceReward", "threeReward" or "close".
    void ButtonClick(const std::string& button);

protected:
    void Start() override;

private:
    // Pays even if the dialog is gone by the time it is called.
    std::function<void()> CollectAction(int times);

    std::vector<Ref<CockItem>> mCockItems;
    std::vector<Ref<PropsWidget>> mPropsWidgets;

    int mDispatchID = 0;
};

}  // namespace gf
