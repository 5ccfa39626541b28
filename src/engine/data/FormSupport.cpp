/*
 * Wraps the raw operations that a field's type offers, so that a failed insert, class change,
 * number or asset path ends in a FormError that names the field, not in a result that the caller
 * must test.
 */
#include "engine/data/FormSupport.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace gf::forms {

Field InsertInto(const Field& map, const std::function<void(const Field& key)>& readKey) {
    // The size tells a new entry from an old one: a map of 2 entries that still has 2 after the
    // key is read already held that key.
    const size_t before = SizeOf(map);
    void* value = map.type->insert(map.value, [&](void* key) { readKey({map.name, key, &map.type->key()}); });
    if (SizeOf(map) == before) Refuse(map, "a key comes twice");
    return {map.name, value, &map.type->element()};
}

std::string ClassOfTarget(const Field& pointer) {
    return pointer.type->dynamicType ? ShortTypeName(pointer.type->dynamicType(pointer.value)) : std::string();
}

Field CreateTarget(const Field& pointer, std::string_view className) {
    const FieldType& type = *pointer.type;
    // The pointer's own class need not be registered.
    if (type.create) {
        type.create(pointer.value);
        // The element type just created will do when no name is given or the name is its own
        // class. Another name goes through CreateRecord and adopt.
        if (className.empty() || className == ClassOfTarget(pointer)) return TargetOf(pointer);
    }
    if (!type.adopt || !type.adopt(pointer.value, CreateRecord(className))) {
        Refuse(pointer, fmt::format("cannot hold the class '{}'", className));
    }
    return TargetOf(pointer);
}

void SetInteger(const Field& field, int64_t number) {
    if (!field.type->setInteger(field.value, number)) Refuse(field, fmt::format("{} is out of range", number));
}

std::string IntegerText(const Field& field) {
    const int64_t number = field.type->getInteger(field.value);
    return field.type->enumNames ? field.type->enumNames().NameOf(number) : std::to_string(number);
}

void SetIntegerFromText(const Field& field, std::string_view text) {
    std::optional<int64_t> number = Strings::ToInteger(text);
    // A number is tried first, so names are looked up just for text that is not one.
    if (!number && field.type->enumNames) number = field.type->enumNames().Parse(text);
    if (!number) Refuse(field, fmt::format("cannot read '{}'", text));
    SetInteger(field, *number);
}

void SetAsset(const Field& field, std::string_view path) {
    if (path.empty()) return field.type->clear(field.value);
    if (!field.type->load(field.value, path)) Refuse(field, fmt::format("there is no asset '{}'", path));
}

void Refuse(const Field& field, std::string_view reason) {
    // A nameless field, such as FieldOf makes, gives the bare reason.
    throw FormError(field.name.empty() ? std::string(reason) : fmt::format("{}: {}", field.name, reason));
}

}  // namespace gf::forms
