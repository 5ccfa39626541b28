#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/data/Fields.h"

namespace gf {

// Members and enumerators by name, through a class's field list and an enumeration's GF_ENUM.

namespace Utils {

namespace detail {

// Null unless the field is exactly a T.
template <typename T, typename Class>
T* FindProperty(Class& object, std::string_view name) {
    const Fields fields = Fields::Of(object);
    const Field* field = fields.Find(name);
    return field && field->type == &FieldTypeOf<T>() ? &field->As<T>() : nullptr;
}

}  // namespace detail

template <typename T, typename Class>
T GetProperty(Class& obj, std::string_view propertyType, T defaultValue) {
    const T* value = detail::FindProperty<T>(obj, propertyType);
    return value ? *value : defaultValue;
}

template <typename T, typename Class>
bool SetProperty(Class& obj, std::string_view propertyType, T newValue) {
    T* value = detail::FindProperty<T>(obj, propertyType);
    if (value) *value = std::move(newValue);
    return value != nullptr;
}

}  // namespace Utils

namespace EnumHelper {

// The rest of the designed surface, kept for completeness: nothing in the game calls these.
// The place of the value among the enumerators, in ascending order of their unsigned values; -1 when none has it.
template <typename T>
int EnumIndex(int value) {
    const std::vector<int64_t>& values = NamesOfEnum(T{}).Values();
    if (std::ranges::count(values, value) == 0) return -1;
    const auto isBefore = [value](int64_t other) {
        return static_cast<unsigned>(other) < static_cast<unsigned>(value);
    };
    return static_cast<int>(std::ranges::count_if(values, isBefore));
}

// The enumerator of exactly that name, or 0.
template <typename T>
T FromString(std::string_view str) {
    const EnumNames& names = NamesOfEnum(T{});
    const auto found = std::ranges::find(names.Names(), str);
    return found == names.Names().end() ? T{} : static_cast<T>(names.Values()[found - names.Names().begin()]);
}

}  // namespace EnumHelper

namespace MethodInfoHelper {

// Calls a method on `obj`, or a function with `obj` as its first argument.
template <typename Method, typename Class, typename... Args>
void Run(Method methodInfo, Class&& obj, Args&&... param) {
    std::invoke(methodInfo, std::forward<Class>(obj), std::forward<Args>(param)...);
}

}  // namespace MethodInfoHelper

namespace ObjectHelper {

template <typename T>
void Swap(T& t1, T& t2) {
    std::ranges::swap(t1, t2);
}

}  // namespace ObjectHelper

}  // namespace gf
