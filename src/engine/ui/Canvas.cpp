/*
 * Sizes its node to the virtual screen, centres it there, and gives the painter its world
 * transform.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace gf {

void Canvas::Awake() {
    GetNode().SetSize(kScreenSize);
    GetNode().SetWorldPosition(kScreenSize * 0.5f);
}

void Canvas::Affect(Painter& painter) {
    painter.EnterInterface(GetNode().ToWorld());
}

}  // namespace gf
