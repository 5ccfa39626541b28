#pragma once

#include "framework/dialogs/NoticeDialog.h"

namespace gf {

class Text;

// Shows the privacy statement or the user agreement.
class PolicyDialog : public NoticeDialog {
public:
    enum class Page { Privacy, Agreement };

    static void Open(Page page);

    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    Ref<Text> mTitle;
    Ref<Text> mContent;
};

}  // namespace gf
