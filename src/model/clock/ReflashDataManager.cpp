#include "model/clock/ReflashDataManager.h"

#include "engine/core/Log.h"
#include "framework/Config.h"
#include "framework/core/CommonEventType.h"
#include "framework/storage/PrefsEx.h"
#include "framework/util/Utils.h"
#include "model/clock/WorldTimeManager.h"
#include "model/records/Lookup.h"

namespace gf {
namespace {

constexpr float kCheckInterval = 60;
constexpr int64_t kWrongClockMs = int64_t{24} * 60 * 60 * 1000;

}  // namespace

void ReflashDataManager::Awake() {
    Instance = this;
    GetNode().KeepAcrossScenes();
}

void ReflashDataManager::Init() {
    StartScheduler([this] { CkeckReflash(); }, kCheckInterval, -1);
    datas = PrefsEx::GetObject(REFLASH_DATA_KEY, decltype(datas){});
    CkeckReflash();
}

void ReflashDataManager::CkeckReflash() {
    if (!WorldTimeManager::Instance->IsWorldTimeSafe()) return;
    const int64_t now = WorldTimeManager::Instance->TimestampNow();
    const std::string lastCheck = PrefsEx::GetString(LASH_LOGIN_TIME_KYE);
    const int64_t last = lastCheck.empty() ? 0 : Utils::LongParseByString(lastCheck);
    // Without time servers the device clock is all there is, and the mark never moves back: were a clock set back to
    // move it back, setting it forward again would begin the same day twice. A mark more than a day ahead, though, was
    // left by a clock that was wrong then, or is damaged: from now on the days change with the device's own.
    const bool isAhead = !Config::NTP_CHECK_ENBALE && last > now;
    const bool isWrongClock = isAhead && last - now > kWrongClockMs;
    if (isWrongClock) Log::Warn("the last day check, {}, lies ahead of the device clock: it is set back", lastCheck);
    if (!lastCheck.empty() && !isWrongClock && Utils::GetLocalDaysInterval(now, last) > 0) ResetData();
    if (!isAhead || isWrongClock) PrefsEx::SetString(LASH_LOGIN_TIME_KYE, std::to_string(now));
}

void ReflashDataManager::ResetData() {
    datas.clear();
    PrefsEx::DeleteKey(REFLASH_DATA_KEY);
    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_REFLASH_DATA);
    Log::Debug("清除昨日数据");
}

std::optional<std::string> ReflashDataManager::GetString(const std::string& key) const {
    const std::string* value = FindValue(datas, key);
    return value ? std::optional(*value) : std::nullopt;
}

void ReflashDataManager::SetString(const std::string& key, const std::string& value) {
    datas[key] = value;
    PrefsEx::SetObject(REFLASH_DATA_KEY, datas);
}

bool ReflashDataManager::GetBool(const std::string& key) const {
    return GetString(key) == "1";
}

void ReflashDataManager::SetBool(const std::string& key, bool value) {
    SetString(key, value ? "1" : "0");
}

int ReflashDataManager::GetInt(const std::string& key) const {
    return static_cast<int>(Utils::LongParseByString(GetString(key).value_or("")));
}

void ReflashDataManager::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

}  // namespace gf
