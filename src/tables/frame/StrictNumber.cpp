/*
 * Trims the text, checks its start and leaves the rest to std::from_chars, for the number types
 * instantiated at the end.
 */
#include "tables/frame/StrictNumber.h"

#include <charconv>
#include <cstdint>

namespace gf {

template <class Number>
std::optional<Number> ParseStrictNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);

    // from_chars knows no "+", and would take "inf" and "nan".
    const std::size_t signLength = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    // The first digit or point must follow the sign at once: "-5" has it at 1, while "+-5" has it
    // at 2 and is refused.
    if (text.find_first_of("0123456789.") != signLength) return std::nullopt;
    if (text.starts_with('+')) text.remove_prefix(1);

    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Leftover text is refused too, as in "12a", or "1.5" read as an int.
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

// The body is visible only here, so another number type needs its own line.
template std::optional<int> ParseStrictNumber(std::string_view);
template std::optional<std::int64_t> ParseStrictNumber(std::string_view);
template std::optional<float> ParseStrictNumber(std::string_view);

}  // namespace gf
