/*
 * Parses a server's text into JSON without control characters, and reads its members so that an
 * absent one becomes null and null becomes empty text.
 */
#include "services/JsonMembers.h"

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"

namespace gf {
namespace {

Json WithoutControls(const Json& value) {
    if (value.is_string()) return Strings::WithoutControls(value.get_ref<const std::string&>());
    if (value.is_array()) {
        Json list = Json::array();
        for (const Json& item : value) list.push_back(WithoutControls(item));
        return list;
    }
    if (!value.is_object()) return value;
    Json object = Json::object();
    // Names that differ only in control characters become one, and the member visited last wins.
    for (const auto& [name, member] : value.items()) object[Strings::WithoutControls(name)] = WithoutControls(member);
    return object;
}

}  // namespace

Json ParseReply(std::string_view text) {
    return Strings::Trim(text).empty() ? Json() : WithoutControls(JsonForm::Parse(text));
}

const Json& MemberOf(const Json& object, const char* name) {
    // Static, so that the reference stays valid after the return. A value that is no object also
    // ends here, since find() then gives end().
    static const Json kMissing;
    const auto member = object.find(name);
    return member == object.end() ? kMissing : *member;
}

std::string TextOf(const Json& value) {
    if (value.is_null()) return "";
    return value.is_string() ? value.get<std::string>() : JsonForm::Print(value);
}

}  // namespace gf
