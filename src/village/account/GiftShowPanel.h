#pragma once

#include "engine/scene/Node.h"

namespace gf {

class Image;
class Text;

// A tile for one gift. Nothing shows it.
class GiftShowPanel : public Component {
public:
    void Describe(Fields& fields) override;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // Shows the icon, whatever the gift.
    void SetData(int giftID);

private:
    Ref<Image> mIcon, mCockIcon, mQuality;
    Ref<Text> mCount;
    Ref<Node> mReceived;
};

}  // namespace gf
