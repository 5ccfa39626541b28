#pragma once

#include "engine/scene/Node.h"

namespace gf {

class Image;

// The portrait of a species.
class CockSampleWidget : public Component {
public:
    void Describe(Fields& fields) override;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // With `isShowUnlock`, a species that is not yet in the atlas is a mere shadow.
    void InitItem(int cockID, bool isShowUnlock);

private:
    Ref<Image> mCockIcon;
};

}  // namespace gf
