#pragma once

#include "framework/dialogs/BaseDialog.h"

namespace gf {

class Text;

// The age rating. The publisher's wording, when there is one, replaces the layout's.
class SuitableAgeDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    void ButtonClick();

protected:
    void Start() override;

private:
    Ref<Text> mText;
};

}  // namespace gf
