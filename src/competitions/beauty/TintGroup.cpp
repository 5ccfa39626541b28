/*
 * Passes the stored colour to the painter as its tint.
 */
#include "competitions/beauty/TintGroup.h"

#include "engine/render/Painter.h"

namespace gf {

void TintGroup::Affect(Painter& painter) {
    painter.Tint(mColor);
}

}  // namespace gf
