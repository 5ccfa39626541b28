#pragma once

#include <string>

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Image;
class Text;

// Crowns the winner. Opening it pays the prize, won or lost, and uses up the window. Constant::BeautyResultDialog.
//
//   "IsWin"   bool  the winner is the player's
//   "CockID"  int   the winner's species
class BeautyResultDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // "Close".
    void ButtonClick(const std::string& button);

protected:
    void Start() override;

private:
    Ref<Image> mCockImage;
    Ref<Node> mWinObj, mLostObj;
    Ref<Text> mGoldText;

    bool mIsWin = false;
};

}  // namespace gf
