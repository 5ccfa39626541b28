#pragma once

#include <memory>
#include <string>

#include "engine/data/BinaryForm.h"
#include "engine/data/Fields.h"
#include "engine/storage/Prefs.h"

// The preference store, with whole objects as one more kind of value. Writes show at once and last once saved.
namespace gf::PrefsEx {

using Prefs::DeleteAll;
using Prefs::DeleteKey;
using Prefs::GetFloat;
using Prefs::GetInt;
using Prefs::GetString;
using Prefs::HasKey;
using Prefs::SetFloat;
using Prefs::SetInt;
using Prefs::SetString;

// Commits every write in one transaction. A failure is logged and leaves the last good save whole.
bool Save();

namespace detail {
bool StoreObject(const std::string& key, const Field& object, const std::type_info& type);
bool LoadObject(const std::string& key, const Field& object, const std::type_info& type,
                BinaryForm::UnknownFields* unknown);
}  // namespace detail

// T is anything that can be a field, such as a class with Describe. On failure the key keeps its old value.
template <typename T>
bool SetObject(const std::string& key, const T& obj) {
    return detail::StoreObject(key, FieldOf(obj), typeid(T));
}

// Null when the key is absent or its value is unreadable. Such a value is first kept aside (Prefs::KeepAside), since
// the next save would overwrite it. `unknown`, when given, receives the names of saved fields that were skipped.
template <typename T>
std::unique_ptr<T> GetObject(const std::string& key, BinaryForm::UnknownFields* unknown = nullptr) {
    auto object = std::make_unique<T>();
    return detail::LoadObject(key, FieldOf(*object), typeid(T), unknown) ? std::move(object) : nullptr;
}

template <typename T>
T GetObject(const std::string& key, T defaultValue) {
    const std::unique_ptr<T> object = GetObject<T>(key);
    return std::move(object ? *object : defaultValue);
}

}  // namespace gf::PrefsEx
