#pragma once

#include "engine/scene/Node.h"

namespace gf {

class Image;
class Text;

// A tile for one gift. Nothing shows it.
class GiftShowPanel : public Component {
public:
    void Describe(Fields& fields) override;

    // Part of the class's surface, kept for completeness: nothing in the game calls it.
    // Shows the icon, whatever the gift.
    void SetData(int giftID);

private:
    Ref<Image> mIcon, mCockIcon, mQuality;
    Ref<Text> mCount;
    Ref<Node> mReceived;
};

}  // namespace gf
