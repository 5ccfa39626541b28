#pragma once

#include <string>
#include <string_view>

#include "engine/data/Fields.h"
#include "engine/data/FormError.h"

namespace gf::XmlWriter {

// The rest of the designed surface, kept for completeness: nothing in the game calls these.
// A UTF-8 document whose root element is `rootName`, in the shape that docs/engine.md gives for records.
// Throws FormError for what a record cannot hold: Refs, events and cycles.
std::string Write(std::string_view rootName, const Field& value);

}  // namespace gf::XmlWriter
