#pragma once

#include "framework/dialogs/NoticeDialog.h"

namespace gf {

class Image;
class Text;

// The name, picture and description of an item. Constant::PropsTipDialog.
//   "propsID"  int
class PropsTipDialog : public NoticeDialog {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    Ref<Image> mPropsIcon;
    Ref<Text> mName, mTip;
};

}  // namespace gf
