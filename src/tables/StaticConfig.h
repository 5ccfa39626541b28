#pragma once

#include "tables/frame/KeyedTable.h"

namespace gf {

struct Static_Config_t {
    std::string Key;
    std::string Value;  // A number, or numbers separated by ";".
    std::string Description;

    void ListColumns(Fields& fields);
};

// The single numbers and short lists that tune the game.
// An absent key reads as 0 or empty. A value that is not the kind of number asked for throws TableError.
class StaticConfig : public KeyedTable<Static_Config_t, std::string> {
public:
    StaticConfig();

    std::string GetDataById(std::string_view key) const;
    int GetIntDataById(std::string_view key) const;
    std::int64_t GetLongDataById(std::string_view key) const;
    float GetFloatDataById(std::string_view key) const;
    std::vector<int> GetIntArrayDataById(std::string_view key) const;
    std::vector<std::string> GetStringArrayDataById(std::string_view key) const;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    std::vector<std::int64_t> GetLongArrayDataById(std::string_view key) const;
};

namespace StaticDataInterface {
extern StaticConfig Configs;
}  // namespace StaticDataInterface

}  // namespace gf
