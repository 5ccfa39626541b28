#pragma once

#include <string>

#include "engine/data/JsonForm.h"

// Reading what a server sent, where anything may be missing or of another type.
namespace gf {

// Null for a blank text. Throws FormError for one that is not JSON.
Json ParseReply(std::string_view text);

// Null when `object` lacks the member.
const Json& MemberOf(const Json& object, const char* name);
// A string's characters, nothing for null, and the JSON text of anything else.
std::string TextOf(const Json& value);

}  // namespace gf
