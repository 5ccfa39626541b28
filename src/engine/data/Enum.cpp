/*
 * Translates between enum values and their names through two lists matched by position, so an
 * index found in one selects from the other.
 */
#include "engine/data/Enum.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace gf {

std::string EnumNames::NameOf(int64_t value) const {
    const auto found = std::ranges::find(mValues, value);
    return found == mValues.end() ? std::to_string(value) : std::string(mNames[found - mValues.begin()]);
}

std::optional<int64_t> EnumNames::Parse(std::string_view text) const {
    int64_t flags = 0;
    for (const std::string_view piece : Strings::Split(text, '|')) {
        const std::string wanted = Strings::ToLowerAscii(Strings::Trim(piece));
        const auto found = std::ranges::find(mNames, wanted, Strings::ToLowerAscii);
        if (found != mNames.end()) {
            // Pieces are joined by bitwise or, so names for 1 and 4 give 5.
            flags |= mValues[found - mNames.begin()];
        } else if (const auto number = Strings::ToInteger(wanted)) {
            flags |= *number;
        } else {
            return std::nullopt;
        }
    }
    return flags;
}

void EnumNames::SetNames(std::string_view commaSeparatedNames) {
    // Names are kept as views, so the text passed in must outlive this object, as the literal from
    // GF_ENUM does.
    for (const std::string_view name : Strings::Split(commaSeparatedNames, ',')) mNames.push_back(Strings::Trim(name));
}

}  // namespace gf
