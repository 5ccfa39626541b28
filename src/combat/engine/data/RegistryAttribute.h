#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Registry.h"

namespace gf::Brav::Combat {

// The label and the rank under which authors know a record class. The classes derived from `Base` share one list.
template <class Base>
struct RegistryAttribute {
    // Makes T known to the asset loaders and adds it to the list. Registering it again changes nothing.
    template <class T>
    static void Register(std::string type, int order) {
        gf::Register<T>();
        if (Find(typeid(T))) return;
        const auto create = +[]() -> std::shared_ptr<Base> { return std::make_shared<T>(); };
        const auto place = std::ranges::upper_bound(All, order, {}, &RegistryAttribute::Order);
        All.insert(place, {std::move(type), order, typeid(T), create});
    }

    // Throws for a record whose class is not on the list.
    static const RegistryAttribute& Of(const Base& record) {
        const RegistryAttribute* attribute = Find(typeid(record));
        if (!attribute) throw std::logic_error(std::string("unregistered combat record ") + typeid(record).name());
        return *attribute;
    }

    std::string Type;
    int Order;
    std::type_index Class;
    std::shared_ptr<Base> (*Create)();

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // By rank, and in the order of registration within a rank.
    static std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        labels.reserve(All.size());
        for (const RegistryAttribute& attribute : All) labels.push_back(attribute.Type);
        return labels;
    }
    // A fresh record of the first class with that label, which need not be unique. Null when there is none.
    static std::shared_ptr<Base> CreateByLabel(std::string_view label) {
        const auto found = std::ranges::find(All, label, &RegistryAttribute::Type);
        return found != All.end() ? found->Create() : nullptr;
    }

private:
    static const RegistryAttribute* Find(std::type_index type) {
        const auto found = std::ranges::find(All, type, &RegistryAttribute::Class);
        return found != All.end() ? &*found : nullptr;
    }

    static inline std::vector<RegistryAttribute> All;
};

using ActionAttribute = RegistryAttribute<struct ActionBase>;
using SkillAttribute = RegistryAttribute<struct SkillConfigBase>;
using BuffAttribute = RegistryAttribute<struct BuffExpandAbilityConfigBase>;
using BehaviorAttribute = RegistryAttribute<struct BehaviorBase>;
using AIConditionAttribute = RegistryAttribute<struct AIConditionBase>;

}  // namespace gf::Brav::Combat
