#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/data/Fields.h"
#include "engine/data/FormError.h"

namespace gf {

// Keeps members in insertion order and 64-bit integers exact. Include <nlohmann/json.hpp> to work with one.
using Json = nlohmann::ordered_json;

// A record is an object with its fields in order, and a map an object whose member names are its keys (an enum key by
// its name). An enum value is written as its number and read by number or name; an empty pointer is null. Reading
// skips unknown members and leaves absent and null ones as they are. Every failure is a FormError.
namespace JsonForm {

// Safe for text from outside: nesting is limited.
Json Parse(std::string_view text);
// Compact, with malformed UTF-8 replaced.
std::string Print(const Json& json);

Json ToJson(const Field& value);
void FromJson(const Json& json, const Field& value);

std::string Write(const Field& value);
template <typename T>
std::string Write(const T& value) {
    return Write(FieldOf(value));
}

// The rest of the designed surface, kept for completeness: nothing in the game calls these.
void Read(std::string_view text, const Field& value);
template <typename T>
requires(!std::is_same_v<std::remove_const_t<T>, Field>) void Read(std::string_view text, T& value) {
    Read(text, FieldOf(value));
}

}  // namespace JsonForm

}  // namespace gf
