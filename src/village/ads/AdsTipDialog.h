#pragma once

#include "framework/dialogs/BaseDialog.h"

namespace gf {

// Offers a bonus for a video. Open it with GameFunction::OpenAdsTip; every parameter is optional.
//   "tittleName"  string  which offer: Constant::Train_Add_Exp_Ads and its neighbours
//   "adPosition"  string  the placement; when empty, the bonus needs no video
//   "confirm"     void()  run after the whole video
//   "cancel"      void()  run when the player declines
class AdsTipDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    void ButtonClick(const std::string& button);
    void ConfirmCallBack();
    void CancleCallBack();

protected:
    void Start() override;

private:
    Ref<Node> mTrainRoot, mMatingRoot, mCatchRoot, mAddFightPowerRoot, mCatchModle1Root, mAuctionRoot;
};

}  // namespace gf
