/*
 * Describes the colour field, which derived graphics add to their own.
 */
#include "engine/ui/Graphic.h"

#include "engine/data/Fields.h"

namespace gf {

void Graphic::Describe(Fields& fields) {
    fields.Add("color", mColor);
}

}  // namespace gf
