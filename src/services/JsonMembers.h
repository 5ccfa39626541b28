#pragma once

#include <string>

#include "engine/data/JsonForm.h"

// Reading what a server sent, where anything may be missing or of another type.
namespace gf {

// Null for a blank text. Throws FormError for one that is not JSON. No text in it, nor any member's name, holds a
// control character: a name from a server is drawn on one line, as it is printed on one.
Json ParseReply(std::string_view text);

// Null when `object` lacks the member.
const Json& MemberOf(const Json& object, const char* name);
// A string's characters, nothing for null, and the JSON text of anything else.
std::string TextOf(const Json& value);

}  // namespace gf
