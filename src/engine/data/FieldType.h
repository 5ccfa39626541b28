#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/Enum.h"
#include "engine/data/Record.h"

// What the binary, XML and JSON forms know of a C++ type. Only those forms need to read this file.
namespace gf {

class Event;
class Fields;

enum class FieldKind {
    Bool,       // bool
    Integer,    // any integer or enum
    Float,      // float
    Double,     // double
    Text,       // std::string
    Floats,     // Vec2, Vec3
    Color,      // Color
    List,       // std::vector
    Map,        // OrderedMap, or a class derived from it
    Record,     // anything with Describe
    Pointer,    // std::shared_ptr, std::optional
    Reference,  // Ref
    Asset,      // Sprite, Sound: anything with a static Load and a Path
    Event,      // Event
};

// Each kind fills in only its own operations. Every `void*` is the address of a value of the described type.
struct FieldType {
    FieldKind kind;
    void (*copy)(void* to, const void* from);
    // Makes the value zero, false, empty or null; a record becomes as newly constructed.
    void (*clear)(void* value);

    // Integer. setInteger answers false when the number does not fit.
    int64_t (*getInteger)(const void* value);
    bool (*setInteger)(void* value, int64_t number);
    const EnumNames& (*enumNames)();

    int floatCount;

    // List, Map, Pointer. Functions rather than pointers, so that a type may contain itself.
    const FieldType& (*element)();
    size_t (*size)(const void* value);
    void* (*elementAt)(void* value, size_t index);
    void (*resize)(void* list, size_t size);

    // Map. `insert` has a new key filled in and answers the address of that key's value.
    const FieldType& (*key)();
    const void* (*keyAt)(const void* map, size_t index);
    void* (*insert)(void* map, const std::function<void(void* key)>& fillKey);

    // Record.
    void (*describe)(void* value, Fields& fields);

    // Pointer. `target` is null for an empty one; `create` fills it with a new value (absent for an abstract class).
    void* (*target)(void* pointer);
    void* (*create)(void* pointer);
    // Pointer to a class derived from Record. `adopt` answers false for a record of another class.
    bool (*adopt)(void* pointer, const std::shared_ptr<Record>& record);
    const std::type_info& (*dynamicType)(const void* pointer);

    // Reference. `assign` answers false, and changes nothing, for an object of another class.
    Object* (*referent)(const void* reference);
    bool (*assign)(void* reference, Object* object);

    // Asset. `load` answers false when there is no such asset.
    bool (*load)(void* asset, std::string_view path);
    std::string (*path)(const void* asset);
};

template <typename T>
const FieldType& FieldTypeOf();

namespace detail {

template <typename T, template <typename...> class Template>
inline constexpr bool kIsInstance = false;
template <template <typename...> class Template, typename... Args>
inline constexpr bool kIsInstance<Template<Args...>, Template> = true;

template <typename T>
T& As(const void* value) {
    return *static_cast<T*>(const_cast<void*>(value));
}

template <typename T>
void FillInteger(FieldType& type) {
    type.kind = FieldKind::Integer;
    type.getInteger = [](const void* value) { return static_cast<int64_t>(As<T>(value)); };
    type.setInteger = [](void* value, int64_t number) {
        As<T>(value) = static_cast<T>(number);
        return static_cast<int64_t>(As<T>(value)) == number;
    };
    if constexpr (requires { NamesOfEnum(T{}); }) {
        type.enumNames = []() -> const EnumNames& { return NamesOfEnum(T{}); };
    }
}

template <typename T>
void FillList(FieldType& type) {
    static_assert(!std::is_same_v<T, std::vector<bool>>, "std::vector<bool> has no addressable elements");
    type.kind = FieldKind::List;
    type.element = &FieldTypeOf<typename T::value_type>;
    type.size = [](const void* list) { return As<T>(list).size(); };
    type.elementAt = [](void* list, size_t index) -> void* { return &As<T>(list)[index]; };
    type.resize = [](void* list, size_t size) { As<T>(list).resize(size); };
}

template <typename T>
void FillMap(FieldType& type) {
    type.kind = FieldKind::Map;
    type.key = &FieldTypeOf<typename T::key_type>;
    type.element = &FieldTypeOf<typename T::mapped_type>;
    type.size = [](const void* map) -> size_t { return As<T>(map).size(); };
    type.keyAt = [](const void* map, size_t index) -> const void* { return &As<T>(map).nth(index).key(); };
    type.elementAt = [](void* map, size_t index) -> void* { return &As<T>(map).nth(index).value(); };
    type.insert = [](void* map, const std::function<void(void*)>& fillKey) -> void* {
        typename T::key_type key{};
        fillKey(&key);
        return &As<T>(map).try_emplace(key).first.value();
    };
}

template <typename T>
void FillPointer(FieldType& type) {
    using Target = std::remove_cvref_t<decltype(*std::declval<T&>())>;
    type.kind = FieldKind::Pointer;
    type.element = &FieldTypeOf<Target>;
    type.target = [](void* pointer) -> void* {
        return As<T>(pointer) ? const_cast<Target*>(&*As<T>(pointer)) : nullptr;
    };
    if constexpr (kIsInstance<T, std::optional>) {
        type.create = [](void* pointer) -> void* { return &As<T>(pointer).emplace(); };
    } else {
        if constexpr (std::is_default_constructible_v<Target>) {
            type.create = [](void* pointer) -> void* {
                As<T>(pointer) = std::make_shared<Target>();
                return const_cast<Target*>(As<T>(pointer).get());
            };
        }
        if constexpr (std::is_base_of_v<Record, Target>) {
            type.adopt = [](void* pointer, const std::shared_ptr<Record>& record) {
                return (As<T>(pointer) = std::dynamic_pointer_cast<Target>(record)) != nullptr;
            };
            type.dynamicType = [](const void* pointer) -> const std::type_info& { return typeid(*As<T>(pointer)); };
        }
    }
}

template <typename T>
void FillReference(FieldType& type) {
    type.kind = FieldKind::Reference;
    type.referent = [](const void* reference) -> Object* { return As<T>(reference).Get(); };
    type.assign = [](void* reference, Object* object) {
        auto* target = dynamic_cast<decltype(std::declval<T>().Get())>(object);
        if (target) As<T>(reference) = target;
        return target != nullptr;
    };
}

template <typename T>
FieldType MakeFieldType() {
    FieldType type{};
    if constexpr (std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>) {
        type.copy = [](void* to, const void* from) { As<T>(to) = As<T>(from); };
        type.clear = [](void* value) { As<T>(value) = T(); };
    }
    if constexpr (std::is_same_v<T, bool>) {
        type.kind = FieldKind::Bool;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        FillInteger<T>(type);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        type.kind = std::is_same_v<T, float> ? FieldKind::Float : FieldKind::Double;
    } else if constexpr (std::is_same_v<T, std::string>) {
        type.kind = FieldKind::Text;
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Color>) {
        type.kind = std::is_same_v<T, Color> ? FieldKind::Color : FieldKind::Floats;
        type.floatCount = sizeof(T) / (sizeof(float));
    } else if constexpr (std::is_same_v<T, Event>) {
        type.kind = FieldKind::Event;
    } else if constexpr (kIsInstance<T, std::vector>) {
        FillList<T>(type);
    } else if constexpr (kIsInstance<T, std::shared_ptr> || kIsInstance<T, std::optional>) {
        FillPointer<T>(type);
    } else if constexpr (kIsInstance<T, Ref>) {
        FillReference<T>(type);
    } else if constexpr (requires { typename T::mapped_type; }) {
        FillMap<T>(type);
    } else if constexpr (requires(T & value, Fields & fields) { value.Describe(fields); }) {
        type.kind = FieldKind::Record;
        type.describe = [](void* value, Fields& fields) { As<T>(value).Describe(fields); };
    } else {
        static_assert(
            requires(T asset) { asset.Path(); }, "not a field type: has it a public Describe(Fields&)?");
        type.kind = FieldKind::Asset;
        type.load = [](void* asset, std::string_view path) { return static_cast<bool>(As<T>(asset) = T::Load(path)); };
        type.path = [](const void* asset) { return std::string(As<T>(asset).Path()); };
    }
    return type;
}

}  // namespace detail

template <typename T>
const FieldType& FieldTypeOf() {
    static const FieldType type = detail::MakeFieldType<T>();
    return type;
}

}  // namespace gf
