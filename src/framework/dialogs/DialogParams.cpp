/*
 * Keeps the parameters in a small list that holds a key at most once and never an empty value, so
 * a key that is found has something to read.
 */
#include "framework/dialogs/DialogParams.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Object.h"

namespace gf {

DialogParams::DialogParams(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
}

void DialogParams::Set(std::string key, DialogValue value) {
    // The old entry goes even when the new value is empty: setting "index" to 3 and then to
    // nullptr leaves no "index".
    std::erase_if(mEntries, [&](const Entry& entry) { return entry.first == key; });
    if (!value.IsEmpty()) mEntries.emplace_back(std::move(key), std::move(value));
}

const DialogValue* DialogParams::Find(std::string_view key) const {
    const auto found = std::ranges::find(mEntries, key, &Entry::first);
    return found == mEntries.end() ? nullptr : &found->second;
}

void DialogParams::ThrowWrongType(std::string_view key, const std::type_info& given, const std::type_info& wanted) {
    throw std::invalid_argument(fmt::format("dialog parameter \"{}\" holds a {} that cannot be read as {}", key,
                                            ShortTypeName(given), ShortTypeName(wanted)));
}

}  // namespace gf
