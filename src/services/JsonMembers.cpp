#include "services/JsonMembers.h"

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"

namespace gf {

Json ParseReply(std::string_view text) {
    return Strings::Trim(text).empty() ? Json() : JsonForm::Parse(text);
}

const Json& MemberOf(const Json& object, const char* name) {
    static const Json kMissing;
    const auto member = object.find(name);
    return member == object.end() ? kMissing : *member;
}

std::string TextOf(const Json& value) {
    if (value.is_null()) return "";
    return value.is_string() ? value.get<std::string>() : JsonForm::Print(value);
}

}  // namespace gf
