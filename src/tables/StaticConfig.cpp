/*
 * Fetches a cell of Config.csv as text and converts it anew at each call. The number getters go
 * through ReadNumber or ReadNumbers, which use the public text getters, so the lookup itself sits
 * in GetDataById alone. Nothing is cached, and a malformed number throws at the call that reads
 * it.
 */
#include "tables/StaticConfig.h"

#include <fmt/format.h>

#include "engine/data/Fields.h"
#include "framework/util/Utils.h"
#include "tables/frame/StrictNumber.h"
#include "tables/frame/TableError.h"

namespace gf {

StaticConfig::StaticConfig() : KeyedTable("Config.csv", "Key", &Row::Key) {}
void Static_Config_t::ListColumns(Fields& fields) {
    GF_FIELDS(fields, Key, Value, Description);
}

namespace {

template <class Number>
Number ReadPiece(std::string_view key, std::string_view text) {
    const std::optional<Number> number = ParseStrictNumber<Number>(text);
    // Names the key and the text, so that the cell can be found from the message alone.
    if (!number) throw TableError(fmt::format("配置表 Config.csv 的 {}：“{}”不是有效的数字", key, text));
    return *number;
}

template <class Number>
Number ReadNumber(const StaticConfig& config, std::string_view key) {
    const std::string value = config.GetDataById(key);
    // An empty cell counts as 0, just like an absent key, so a caller cannot tell either from a
    // written 0.
    return value.empty() ? 0 : ReadPiece<Number>(key, value);
}

template <class Number>
std::vector<Number> ReadNumbers(const StaticConfig& config, std::string_view key) {
    std::vector<Number> numbers;
    // One bad piece loses the whole list: with "3;x" the 3 is read, then ReadPiece throws and the
    // caller gets nothing.
    for (const std::string& piece : config.GetStringArrayDataById(key))
        numbers.push_back(ReadPiece<Number>(key, piece));
    return numbers;
}

}  // namespace

std::string StaticConfig::GetDataById(std::string_view key) const {
    const Row* row = Find(key);
    return row ? row->Value : "";
}

int StaticConfig::GetIntDataById(std::string_view key) const {
    return ReadNumber<int>(*this, key);
}

std::int64_t StaticConfig::GetLongDataById(std::string_view key) const {
    return ReadNumber<std::int64_t>(*this, key);
}

float StaticConfig::GetFloatDataById(std::string_view key) const {
    return ReadNumber<float>(*this, key);
}

std::vector<int> StaticConfig::GetIntArrayDataById(std::string_view key) const {
    return ReadNumbers<int>(*this, key);
}

std::vector<std::int64_t> StaticConfig::GetLongArrayDataById(std::string_view key) const {
    return ReadNumbers<std::int64_t>(*this, key);
}

std::vector<std::string> StaticConfig::GetStringArrayDataById(std::string_view key) const {
    return Utils::ParseList<std::string>(GetDataById(key));
}

}  // namespace gf
