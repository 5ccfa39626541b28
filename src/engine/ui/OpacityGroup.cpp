/*
 * Fades what is drawn by tinting the painter with white at the group's alpha, held between 0 and
 * 1.
 */
#include "engine/ui/OpacityGroup.h"

#include "engine/data/Fields.h"
#include "engine/render/Painter.h"

namespace gf {

void OpacityGroup::Describe(Fields& fields) {
    fields.AddAll("alpha, interactable, passPointer", mAlpha, mInteractable, mPassPointer);
}

void OpacityGroup::Affect(Painter& painter) {
    painter.Tint(kWhite.WithAlpha(Clamp01(mAlpha)));
}

}  // namespace gf
