#pragma once

#include "engine/scene/Component.h"

namespace gf {

// Multiplies the colour of the node and all below it: black turns a whole rig into a silhouette.
class TintGroup : public Component {
public:
    void SetColor(Color color) { mColor = color; }

private:
    void Affect(Painter& painter) override;

    Color mColor = kWhite;
};

}  // namespace gf
