#pragma once

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Text;

// Counts down to the next challenge ticket and offers a full refill for a video. Constant::PvpAddTicketDialog.
//   "callBack"  void(), optional: the tickets may have changed. It can run after this dialog has closed.
class PvpAddTicketDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    void CloseClick();
    void AdsClick();

protected:
    void Start() override;

private:
    void Refresh();

    Ref<Text> mTicketTxt, mAddTicketTime;
};

}  // namespace gf
