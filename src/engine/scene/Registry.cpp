/*
 * Keeps tables of factory functions and makes objects from them, components by name or by type and
 * records by name. Registration has to come before the first request for a class, since an
 * unregistered one yields null.
 */
#include "engine/scene/Registry.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace gf {
namespace {

struct Classes {
    std::map<std::string, Registry::ComponentFactory, std::less<>> components;
    std::unordered_map<std::type_index, Registry::ComponentFactory> componentsByType;
    std::map<std::string, Registry::RecordFactory, std::less<>> records;
};

Classes& TheClasses() {
    // Built on first use, so that Add works even from another source file's static initializer.
    static Classes classes;
    return classes;
}

template <typename Map, typename Key>
auto Create(const Map& factories, const Key& key) {
    const auto found = factories.find(key);
    return found == factories.end() ? nullptr : found->second();
}

}  // namespace

void Registry::Add(const std::type_info& type, ComponentFactory factory) {
    // Assignment lets a later class with the same short name replace the earlier one here, while
    // the table by type keeps both.
    TheClasses().components[ShortTypeName(type)] = factory;
    TheClasses().componentsByType[type] = factory;
}

void Registry::Add(const std::type_info& type, RecordFactory factory) {
    TheClasses().records[ShortTypeName(type)] = factory;
}

std::unique_ptr<Component> Registry::CreateComponent(std::string_view className) {
    return Create(TheClasses().components, className);
}

std::unique_ptr<Component> Registry::CreateComponent(const std::type_info& type) {
    return Create(TheClasses().componentsByType, std::type_index(type));
}

std::shared_ptr<Record> CreateRecord(std::string_view className) {
    return Create(TheClasses().records, className);
}

}  // namespace gf
