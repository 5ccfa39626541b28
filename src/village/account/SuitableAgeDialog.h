#pragma once

#include "framework/dialogs/NoticeDialog.h"

namespace gf {

class Text;

// The age rating. The publisher's wording, when there is one, replaces the layout's.
class SuitableAgeDialog : public NoticeDialog {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    Ref<Text> mText;
};

}  // namespace gf
