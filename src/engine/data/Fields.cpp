/*
 * Gathers a record's fields by running its describe function on an empty Fields, then answers
 * lookups by name. The handler queries share one search, so they agree on which handler a name
 * means.
 */
#include "engine/data/Fields.h"

namespace gf {

Fields Fields::OfRecord(const Field& record) {
    Fields fields;
    // Only the Record kind fills in describe, so no other kind may come here.
    record.type->describe(record.value, fields);
    return fields;
}

// The result points into mFields, so it must not outlive this object.
const Field* Fields::Find(std::string_view name) const {
    for (const Field& field : mFields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

const Fields::NamedHandler* Fields::FindNamedHandler(std::string_view name) const {
    // From the back, so that a class's own handler hides its base's.
    for (auto handler = mHandlers.rbegin(); handler != mHandlers.rend(); ++handler) {
        if (handler->name == name) return &*handler;
    }
    return nullptr;
}

const Handler* Fields::FindHandler(std::string_view name) const {
    const NamedHandler* handler = FindNamedHandler(name);
    return handler ? &handler->call : nullptr;
}

bool Fields::IsQuietHandler(std::string_view name) const {
    const NamedHandler* handler = FindNamedHandler(name);
    return handler && handler->sound == Sound::Quiet;
}

std::span<const std::string_view> Fields::WordsOf(std::string_view handler) const {
    const NamedHandler* named = FindNamedHandler(handler);
    return named ? std::span<const std::string_view>(named->words) : std::span<const std::string_view>();
}

bool Fields::TakesText(std::string_view handler) const {
    const NamedHandler* named = FindNamedHandler(handler);
    return named && named->takesText;
}

std::string_view Fields::TakeName(std::string_view& commaSeparatedNames) {
    std::string_view& names = commaSeparatedNames;
    const std::string_view name = names.substr(0, names.find(','));
    // For "a, b" the search from index 1 stops at 3, which leaves "b". After the last name it
    // finds npos, which the min turns into the full size, leaving an empty view.
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

}  // namespace gf
