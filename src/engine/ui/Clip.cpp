/*
 * Has the painter clip to the node, and accepts only points inside its screen rectangle.
 */
#include "engine/ui/Clip.h"

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace gf {

bool Clip::AcceptsPoint(Vec2 screenPoint) const {
    return GetNode().ScreenRect().Contains(screenPoint);
}

void Clip::Affect(Painter& painter) {
    painter.ClipToNode();
}

}  // namespace gf
