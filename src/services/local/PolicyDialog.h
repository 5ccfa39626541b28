#pragma once

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Text;

// Shows the privacy statement or the user agreement.
class PolicyDialog : public BaseDialog {
public:
    enum class Page { Privacy, Agreement };

    static void Open(Page page);

    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    void ButtonClick();

    Ref<Text> mTitle;
    Ref<Text> mContent;
};

}  // namespace gf
