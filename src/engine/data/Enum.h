#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gf {

// The names of an enum's values, for the text forms of a field.
class EnumNames {
public:
    template <typename Enum>
    EnumNames(std::string_view commaSeparatedNames, std::initializer_list<Enum> values) {
        for (const Enum value : values) mValues.push_back(static_cast<int64_t>(value));
        SetNames(commaSeparatedNames);
    }

    // The number in decimal when the value has no name.
    std::string NameOf(int64_t value) const;
    // Reads a name in any letter case, a number, or flags joined by "|".
    std::optional<int64_t> Parse(std::string_view text) const;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // Side by side, in the order of GF_ENUM.
    const std::vector<std::string_view>& Names() const { return mNames; }
    const std::vector<int64_t>& Values() const { return mValues; }

private:
    void SetNames(std::string_view commaSeparatedNames);

    std::vector<std::string_view> mNames;
    std::vector<int64_t> mValues;
};

template <typename Enum>
std::string EnumName(Enum value) {
    return NamesOfEnum(value).NameOf(static_cast<int64_t>(value));
}

}  // namespace gf

// Placed after an enum, in its namespace, so that assets and JSON can spell its values: GF_ENUM(Side, Left, Right)
#define GF_ENUM(Type, ...)                                               \
    [[maybe_unused]] inline const ::gf::EnumNames& NamesOfEnum(Type) {   \
        using enum Type;                                                 \
        static const ::gf::EnumNames names(#__VA_ARGS__, {__VA_ARGS__}); \
        return names;                                                    \
    }                                                                    \
    static_assert(true)
