/*
 * Keeps whole objects in the preferences as Base64 text of their binary form, and reads them back
 * into an object that the caller has already built. Both directions answer with a bool, and Save
 * is a separate step.
 */
#include "framework/storage/PrefsEx.h"

#include "engine/core/Log.h"
#include "framework/storage/SerializeHelper.h"

namespace gf {

bool PrefsEx::Save() {
    if (Prefs::Flush()) return true;
    Log::Error("cannot save the preferences: {}", Prefs::LastError());
    return false;
}

// Encoding comes before the write, so a failed encoding, which shows as empty text, never reaches
// the key.
bool PrefsEx::detail::StoreObject(const std::string& key, const Field& object, const std::type_info& type) {
    std::string text = SerializeHelper::detail::ToBase64({object, type});
    if (text.empty()) return false;
    SetString(key, std::move(text));
    return true;
}

bool PrefsEx::detail::LoadObject(const std::string& key, const Field& object, const std::type_info& type,
                                 BinaryForm::UnknownFields* unknown) {
    if (!HasKey(key)) return false;
    // A value of another type reads as empty, and was kept aside on the way.
    const std::string text = GetString(key);
    BinaryForm::UnknownFields skipped;
    if (!text.empty() && SerializeHelper::detail::FromBase64(text, {object, type}, unknown ? *unknown : skipped))
        return true;
    Prefs::KeepAside(key);
    return false;
}

}  // namespace gf
