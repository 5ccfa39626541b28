#pragma once

#include <memory>
#include <string>

#include "engine/data/Fields.h"

// The preference store, with whole objects as one more kind of value. Writes show at once and last once saved.
namespace gf::PrefsEx {

int GetInt(const std::string& key, int defaultValue = 0);
void SetInt(const std::string& key, int value);
float GetFloat(const std::string& key, float defaultValue = 0);
void SetFloat(const std::string& key, float value);
std::string GetString(const std::string& key, const std::string& defaultValue = {});
void SetString(const std::string& key, const std::string& value);

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();

// Commits every write in one transaction. A failure is logged and leaves the last good save whole.
bool Save();

namespace detail {
bool StoreObject(const std::string& key, const Field& object);
bool LoadObject(const std::string& key, const Field& object);
}  // namespace detail

// T is anything that can be a field, such as a class with Describe. On failure the key keeps its old value.
template <typename T>
bool SetObject(const std::string& key, const T& obj) {
    return detail::StoreObject(key, FieldOf(obj));
}

// Null when the key is absent or its text is unreadable. Such a text is first copied to a file beside the store,
// since the next save will overwrite it.
template <typename T>
std::unique_ptr<T> GetObject(const std::string& key) {
    auto object = std::make_unique<T>();
    return detail::LoadObject(key, FieldOf(*object)) ? std::move(object) : nullptr;
}

template <typename T>
T GetObject(const std::string& key, T defaultValue) {
    const std::unique_ptr<T> object = GetObject<T>(key);
    return std::move(object ? *object : defaultValue);
}

}  // namespace gf::PrefsEx
