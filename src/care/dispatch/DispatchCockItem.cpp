/*
 * Adds the name text to the fields that TeamSlot already describes.
 */
#include "care/dispatch/DispatchCockItem.h"

#include "engine/data/Fields.h"
#include "engine/ui/Text.h"

namespace gf {

void DispatchCockItem::Describe(Fields& fields) {
    TeamSlot::Describe(fields);
    GF_FIELDS(fields, mCockName);
}

}  // namespace gf
