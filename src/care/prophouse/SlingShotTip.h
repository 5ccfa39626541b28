#pragma once

#include <vector>
#include "framework/dialogs/NoticeDialog.h"

namespace gf {

class Image;

// Which slingshot suits which egg. Constant::SlingShotTip.
class SlingShotTip : public NoticeDialog {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    std::vector<Ref<Image>> images;  // Egg qualities, each one better than the last.
};

}  // namespace gf
