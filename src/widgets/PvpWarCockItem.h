#pragma once

#include "engine/scene/Node.h"

namespace gf {

class Image;

// One rooster of a PvP line-up during the match: waiting, fighting or beaten.
class PvpWarCockItem : public Component {
public:
    void Describe(Fields& fields) override;

    void InitItem(int cockID);
    void ShowLoseFlag(bool isShown);
    void ShowSelectFlag(bool isShown) { mSelectFlag->SetActive(isShown); }

private:
    Ref<Image> mCockIcon;
    Ref<Node> mSelectFlag, mLoseFlag;
};

}  // namespace gf
