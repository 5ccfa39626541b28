/*
 * Converts between described values and JSON with two recursive walks that both switch on a
 * field's kind. Convert builds a new Json tree and counts its nesting as it goes, while FromJson
 * fills an existing value in place from a tree. Pointers to records carry their class name in an
 * extra member, from which reading creates the same class again. A read that fails midway leaves
 * what it has already stored in the value.
 */
#include "engine/data/JsonForm.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/data/FormSupport.h"

namespace gf::JsonForm {
namespace {

using namespace forms;

// Written beside the record's own members. ReadObject looks members up by field name and so passes
// over it; ReadPointer is what reads it.
constexpr const char* kClassMember = "$class";

// The index must be below floatCount. Floats have names for three parts at most, and a type with
// two uses x and y.
const char* PartName(const Field& floats, int index) {
    static constexpr const char* kAxes[] = {"x", "y", "z"};
    static constexpr const char* kChannels[] = {"r", "g", "b", "a"};
    return floats.type->kind == FieldKind::Color ? kChannels[index] : kAxes[index];
}

// The double that prints as the float does: 0.1f widened plainly would print as 0.10000000149011612.
double Widen(float value) {
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // for which 32 characters are ample.
    char text[32];
    double wide = value;
    std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, wide);
    return wide;
}

Json Convert(const Field& field, int& depth);

Json ConvertContainer(const Field& container, int& depth) {
    const bool isList = container.type->kind == FieldKind::List;
    Json json = isList ? Json::array() : Json::object();
    for (size_t i = 0; i < SizeOf(container); ++i) {
        Json element = Convert(ElementOf(container, i), depth);
        if (isList) {
            json.push_back(std::move(element));
            continue;
        }
        const Field key = KeyOf(container, i);
        const bool isText = key.type->kind == FieldKind::Text;
        if (!isText && key.type->kind != FieldKind::Integer) Refuse(container, "keys must be integers or texts");
        // JSON member names are text, so the integer key 7 becomes "7" and an enum key its name.
        // ReadMap turns them back.
        json[isText ? key.As<std::string>() : IntegerText(key)] = std::move(element);
    }
    return json;
}

Json ConvertPointer(const Field& pointer, int& depth) {
    const Field target = TargetOf(pointer);
    if (!target.value) return nullptr;
    Json json = Convert(target, depth);
    // Only a pointer to a Record has a class name here. Other targets may be numbers or lists,
    // which cannot take a member.
    if (const std::string name = ClassOfTarget(pointer); !name.empty()) json[kClassMember] = name;
    return json;
}

Json Convert(const Field& field, int& depth) {
    // Pointers may lead back to a value that is being written, and this count ends such a cycle. A
    // pointer and its target take one level each, because both pass through Convert.
    const Nesting nesting(depth);
    Json object = Json::object();
    switch (field.type->kind) {
        case FieldKind::Bool: return field.As<bool>();
        case FieldKind::Integer: return field.type->getInteger(field.value);
        case FieldKind::Float: return Widen(field.As<float>());
        case FieldKind::Double: return field.As<double>();
        case FieldKind::Text: return field.As<std::string>();
        case FieldKind::Asset: return field.type->path(field.value);
        case FieldKind::Floats:
        case FieldKind::Color:
            for (int i = 0; i < field.type->floatCount; ++i)
                object[PartName(field, i)] = Widen((&field.As<float>())[i]);
            return object;
        case FieldKind::List:
        case FieldKind::Map: return ConvertContainer(field, depth);
        case FieldKind::Record: {
            const Fields fields = Fields::OfRecord(field);
            for (const Field& member : fields.All()) object[std::string(member.name)] = Convert(member, depth);
            return object;
        }
        case FieldKind::Pointer: return ConvertPointer(field, depth);
        case FieldKind::Reference:
        case FieldKind::Event: break;
    }
    Refuse(field, "has no JSON form");
}

void Expect(bool matches, const Json& json, const Field& field) {
    if (!matches) Refuse(field, std::string("unexpected JSON ") + json.type_name());
}

void ReadInteger(const Json& json, const Field& field) {
    // Enum names and the keys of integer maps both arrive as strings.
    if (json.is_string()) return SetIntegerFromText(field, json.get_ref<const std::string&>());
    if (json.is_number_float()) {
        // "3.0" is fine, but beyond 2^53 a double has already lost digits.
        const double real = json.get<double>();
        // 3.0 is stored as 3, while 3.5 differs from its truncated value and is refused. The bound
        // also keeps the cast below within the range of int64_t.
        Expect(real == std::trunc(real) && std::abs(real) < 0x1p53, json, field);
        return SetInteger(field, static_cast<int64_t>(real));
    }
    Expect(json.is_number_integer(), json, field);
    // Reading an unsigned number as int64_t would wrap without an error: 18446744073709551615
    // would become -1.
    if (json.is_number_unsigned() && json.get<uint64_t>() > INT64_MAX) Refuse(field, "out of range");
    SetInteger(field, json.get<int64_t>());
}

template <typename Real>
void ReadReal(const Json& json, const Field& field) {
    Expect(json.is_number(), json, field);
    const auto real = static_cast<Real>(json.get<double>());
    // Tested after the cast, since 1e39 is finite as a double but infinite as a float.
    if (!std::isfinite(real)) Refuse(field, "out of range");
    field.As<Real>() = real;
}

void ReadMember(const Json& object, const Field& field) {
    if (const auto member = object.find(field.name); member != object.end()) FromJson(*member, field);
}

void ReadMap(const Json& json, const Field& map) {
    map.type->clear(map.value);
    for (const auto& member : json.items()) {
        // The key goes through FromJson as a JSON string, so "7" reaches an integer key by way of
        // ReadInteger. Two members may still name one key, such as an enum's name and its number,
        // and InsertInto refuses the second.
        FromJson(member.value(), InsertInto(map, [&](const Field& key) { FromJson(member.key(), key); }));
    }
}

void ReadObject(const Json& json, const Field& field) {
    Expect(json.is_object(), json, field);
    if (field.type->kind == FieldKind::Map) return ReadMap(json, field);
    if (field.type->kind == FieldKind::Record) {
        const Fields fields = Fields::OfRecord(field);
        for (const Field& member : fields.All()) ReadMember(json, member);
        return;
    }
    // Each part is read as a float field of its own, so {"x": 1} read over (5, 6) gives (1, 6).
    for (int i = 0; i < field.type->floatCount; ++i) {
        ReadMember(json, {PartName(field, i), &field.As<float>() + i, &FieldTypeOf<float>()});
    }
}

// The target is created anew, so members absent from the JSON keep the new object's initial
// values, not those of the old target. For JSON that is not an object, find answers end() and the
// element type is created.
void ReadPointer(const Json& json, const Field& pointer) {
    const auto name = json.find(kClassMember);
    const bool named = pointer.type->adopt && name != json.end() && name->is_string();
    FromJson(json, CreateTarget(pointer, named ? name->get<std::string>() : std::string()));
}

}  // namespace

Json Parse(std::string_view text) {
    try {
        // FromJson recurses with the tree and counts no depth itself, so the limit is applied
        // here. The FormError thrown inside the callback is no Json::exception and passes the
        // catch below unchanged.
        return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > Nesting::kLimit) throw FormError("nested too deeply");
            return true;
        });
    } catch (const Json::exception& error) {
        throw FormError(error.what());
    }
}

std::string Print(const Json& json) {
    // The false leaves non-ASCII letters unescaped. The default error handler would throw a
    // Json::exception on malformed UTF-8.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json ToJson(const Field& value) {
    int depth = 0;
    return Convert(value, depth);
}

void FromJson(const Json& json, const Field& value) {
    if (json.is_null()) return;
    switch (value.type->kind) {
        case FieldKind::Bool:
            Expect(json.is_boolean(), json, value);
            value.As<bool>() = json.get<bool>();
            return;
        case FieldKind::Integer: return ReadInteger(json, value);
        case FieldKind::Float: return ReadReal<float>(json, value);
        case FieldKind::Double: return ReadReal<double>(json, value);
        case FieldKind::Text:
            Expect(json.is_string(), json, value);
            value.As<std::string>() = json.get<std::string>();
            return;
        case FieldKind::Asset: Expect(json.is_string(), json, value); return SetAsset(value, json.get<std::string>());
        case FieldKind::List:
            Expect(json.is_array(), json, value);
            // Emptying the list first makes all its elements new; otherwise an element with absent
            // or null members would keep values from the list's earlier content.
            value.type->resize(value.value, 0);
            value.type->resize(value.value, json.size());
            for (size_t i = 0; i < json.size(); ++i) FromJson(json[i], ElementOf(value, i));
            return;
        case FieldKind::Floats:
        case FieldKind::Color:
        case FieldKind::Map:
        case FieldKind::Record: return ReadObject(json, value);
        case FieldKind::Pointer: return ReadPointer(json, value);
        case FieldKind::Reference:
        case FieldKind::Event: Refuse(value, "has no JSON form");
    }
}

std::string Write(const Field& value) {
    return Print(ToJson(value));
}

void Read(std::string_view text, const Field& value) {
    FromJson(Parse(text), value);
}

}  // namespace gf::JsonForm
