#pragma once

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Animator;
class Cocklimit;

// The result of a tile game. Constant::CockGameOverDialog.
//   "IsWin"     bool
//   "id"        int64_t, with a win: the rooster won
//   "callback"  void(), with a loss: deals again
class CockGameOverDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void ButtonClick(const std::string& name);

    Ref<Node> mWinRootObj, mLoseRootObj, mWinGetObj;
    Ref<Animator> mWinSkeleton, mLoseSkeleton;
    Ref<Cocklimit> cocklimit;

    std::function<void()> mRetryActionCall;
};

}  // namespace gf
