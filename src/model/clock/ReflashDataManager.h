#pragma once

#include <optional>
#include <string>

#include "framework/core/CustomBehaviour.h"
#include "framework/storage/SerializableDictionary.h"

namespace gf {

// Named values that hold for one calendar day at UTC+8. When the day changes they are wiped and
// COMMON_EVENT_REFLASH_DATA is sent. They reach the disk with the next save, in one transaction with the player state.
class ReflashDataManager : public CustomBehaviour {
public:
    static constexpr const char* REFLASH_DATA_KEY = "REFLASH_DATA_KEY";
    static constexpr const char* LASH_LOGIN_TIME_KYE = "LASH_LOGIN_TIME_KYE";

    static inline Ref<ReflashDataManager> Instance;

    // Loads the values and checks the day, now and every minute. Comes before UserModel::Init.
    void Init();
    // Wipes the values if midnight has passed since the last check. A clock set back wipes nothing.
    void CkeckReflash();
    void ResetData();

    std::optional<std::string> GetString(const std::string& key) const;
    void SetString(const std::string& key, const std::string& value);
    bool GetBool(const std::string& key) const;
    void SetBool(const std::string& key, bool value);
    int GetInt(const std::string& key) const;
    void SetInt(const std::string& key, int value);

protected:
    void Awake() override;

private:
    SerializableDictionary<std::string, std::string> datas;
};

}  // namespace gf
