#pragma once

#include <optional>
#include <string_view>

namespace gf {

// Reads a whole text as an `int`, `std::int64_t` or `float`, whatever the locale. Blanks around it and a sign are
// allowed; anything else, an empty text and a value that does not fit give nothing.
template <class Number>
std::optional<Number> ParseStrictNumber(std::string_view text);

}  // namespace gf
