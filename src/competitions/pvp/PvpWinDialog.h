#pragma once

#include <vector>

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Animator;
class Cocklimit;
class Image;
class Text;

// The result of an arena match that is already settled; it leads back to the lobby. Constant::PvpWinDialog.
//   "IsWin"       bool
//   "oldWinTime"  int64_t  with a win: the wins toward the next chest before this one
class PvpWinDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    void ButtonClick();

protected:
    void Start() override;

private:
    void ShowWin();
    void ShowWinMarks();
    void ShowLoss();

    Ref<Node> mWinRoot, mLoseRoot;
    Ref<Animator> mWinSkeletonGraphic, mLoseSkeletonGraphic;
    Ref<Image> mSegmentImg, mLoseSegmentImg;
    Ref<Text> mSegmentTxt, mLoseSegmentTxt;
    std::vector<Ref<Node>> mStarObjs, mLoseStarObjs;

    Ref<Node> mUpObj;  // The promotion mark.
    std::vector<Ref<Node>> mWinObjs;
    std::vector<Ref<Cocklimit>> MyCockLimits;
};

}  // namespace gf
