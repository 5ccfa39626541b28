#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace gf {

/// Members keep the order in which they were added. A source that looks inside one includes <nlohmann/json.hpp>.
using JsonValue = nlohmann::ordered_json;

/// Compact text. Bytes that are not UTF-8 are replaced, so that nothing the player types can make this fail.
std::string WriteJson(const JsonValue& value);
/// Null for a blank text. Throws for one that is not JSON, or is nested deeper than any honest reply.
JsonValue ReadJson(std::string_view text);

/// Null when `object` lacks the member.
const JsonValue& MemberOf(const JsonValue& object, const char* name);
/// A string's characters, nothing for null, and the JSON text of anything else.
std::string TextOf(const JsonValue& value);
/// 0 for anything but an integer, bare or quoted, that fits.
int IntOf(const JsonValue& value);
std::int64_t LongOf(const JsonValue& value);

}  // namespace gf
