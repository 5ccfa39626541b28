/*
 * Holds the server's settings as a map from key to text and works out from them whether the
 * lottery is open. Init first computes the window from the built-in dates, then starts a routine
 * that asks for the config up to three times. A successful answer refills the map and the window
 * is computed again. The refresh message repeats that computation against the trusted clock, using
 * whatever the map holds by then.
 */
#include "services/NetConfigManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/Config.h"
#include "framework/core/CommonEventType.h"
#include "framework/util/Utils.h"
#include "services/JsonMembers.h"
#include "services/NetAPI.h"
#include "services/Services.h"

namespace gf {
namespace {

constexpr int kLoadTries = 3;
constexpr float kSecondsBetweenTries = 1;

// Midnight of "yyyy-MM-dd"; nothing for another form or a day that does not exist.
std::optional<DateTime> ParseDate(const std::string& text) {
    const std::vector<int> parts = Utils::ParseList<int>(text, '-');
    // The count comes first because three parts are indexed below: "2022-07" gives two, and
    // reading a third would run past the end.
    if (parts.size() != 3) return std::nullopt;
    try {
        return DateTime(parts[0], parts[1], parts[2]);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace

void NetConfigManager::Awake() {
    Instance = this;
    GetNode().KeepAcrossScenes();
}

void NetConfigManager::Start() {
    MessageManager::Instance().AddListener(CommonEventType::COMMON_EVENT_REFLASH_DATA, this);
}

void NetConfigManager::Init() {
    // The map is still empty at this point, so the built-in dates apply until a load succeeds, and
    // stay in force if every try fails.
    UpdateLotteryActiveOpenStatus();
    StartRoutine(LoadNetConfig());
}

void NetConfigManager::MessageCallbackHandler(std::string_view route) {
    if (route == CommonEventType::COMMON_EVENT_REFLASH_DATA) UpdateLotteryActiveOpenStatus();
}

Routine NetConfigManager::LoadNetConfig() {
    for (int attempt = 1; attempt <= kLoadTries; ++attempt) {
        if (attempt > 1) co_await WaitSeconds{kSecondsBetweenTries};
        Log::Debug("加载服务器配置:{}", attempt);

        // Empty means no answer yet, false a failed try. The callbacks share ownership, so an
        // answer that outlasts this routine still has a valid place to write.
        const auto loaded = std::make_shared<std::optional<bool>>();
        const auto onLoaded = [this, loaded](const Json& config) {
            *loaded = true;
            Apply(config);
        };
        // Only the success callback reaches into this component, so only that one is tied to its
        // lifetime.
        NetAPI::LoadConfig(WhileAlive(this, onLoaded), [loaded](NetAPI::Fault) { *loaded = false; });
        co_await WaitUntil([&] { return loaded->has_value(); });
        if (**loaded) co_return;
        Log::Warn("加载服务器配置：失败");
    }
}

void NetConfigManager::Apply(const Json& config) {
    Log::Debug("加载服务器配置：成功");
    if (config.is_object()) {
        // Clearing first lets a setting that the server has stopped sending fall back to its
        // built-in value. Nulls are left out for the same reason.
        mNetConfig.clear();
        for (const auto& member : config.items()) {
            if (!member.value().is_null()) mNetConfig[member.key()] = TextOf(member.value());
        }
    }
    UpdateLotteryActiveOpenStatus();
}

void NetConfigManager::UpdateLotteryActiveOpenStatus() {
    const std::string startText = ValueOr("lotteryStartTime", LOTTERY_START_TIME);
    const std::string endText = ValueOr("lotteryEndTime", LOTTERY_END_TIME);
    Log::Debug("抽奖活动时间：{}——{}", startText, endText);

    const std::optional<DateTime> firstDay = ParseDate(startText);
    const std::optional<DateTime> lastDay = ParseDate(endText);
    // One unusable date is enough to keep the previous window and flag untouched.
    if (!firstDay || !lastDay) return;
    mStartTime = *firstDay;
    // The last day counts in full: "2022-08-12" becomes 2022-08-12 23:59:59, which still displays
    // as the 12th.
    mEndTime = lastDay->AddDays(1).AddSeconds(-1);

    const DateTime now = Utils::TimestampToDateTime(Services::Current().trustedClock(), Config::TIMEZONE_OFFSET_HOUR);
    mIsLotteryActiveOpen = mStartTime < now && now < mEndTime;
}

std::string NetConfigManager::GetLotteryActiveTime() const {
    constexpr const char* kDay = "%Y年%m月%d日";
    return mStartTime.ToString(kDay) + "-" + mEndTime.ToString(kDay);
}

std::string NetConfigManager::GetQQNum() const {
    return ValueOr("androidQQNum", Services::Current().community.groupNumber);
}

std::string NetConfigManager::GetQQKey() const {
    return ValueOr("androidQQKey", Services::Current().community.groupKey);
}

// Only a key's absence selects the built-in value; one stored with empty text is returned as
// empty.
std::string NetConfigManager::ValueOr(const std::string& key, const std::string& builtIn) const {
    const auto found = mNetConfig.find(key);
    return found == mNetConfig.end() ? builtIn : found->second;
}

}  // namespace gf
