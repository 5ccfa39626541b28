#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/data/Record.h"

// The classes that assets can name. A class is known by its own name, without namespaces.
namespace gf {

class Component;

namespace Registry {

using ComponentFactory = std::unique_ptr<Component> (*)();
using RecordFactory = std::shared_ptr<Record> (*)();

void Add(const std::type_info& type, ComponentFactory factory);
void Add(const std::type_info& type, RecordFactory factory);

// Null for an unknown class.
std::unique_ptr<Component> CreateComponent(std::string_view className);
std::unique_ptr<Component> CreateComponent(const std::type_info& type);

}  // namespace Registry

// Registers a class derived from Component or from Record.
template <typename T>
void Register() {
    if constexpr (std::is_base_of_v<Record, T>) {
        Registry::Add(
            typeid(T), +[]() -> std::shared_ptr<Record> { return std::make_shared<T>(); });
    } else {
        Registry::Add(
            typeid(T), +[] { return std::unique_ptr<Component>(new T); });
    }
}

}  // namespace gf
