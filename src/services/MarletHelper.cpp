/*
 * Passes the game's requests to the SDK held by Services::Current() and reduces its answers to
 * what callers need. Init() repeats InitSDK() until the success callback sets mIsInited, and then
 * registers the anti-addiction callback. DeviceId is shared: the SDK's id overwrites any random
 * one that GetDeviceId() put there earlier.
 */
#include "services/MarletHelper.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "framework/Config.h"
#include "framework/Constant.h"
#include "framework/storage/PrefsEx.h"
#include "framework/util/Utils.h"
#include "services/Services.h"

namespace gf {
namespace {

constexpr float kSecondsBetweenTries = 1;
constexpr int kDeviceIdLength = 16;

PublisherSdk& Sdk() {
    return *Services::Current().sdk;
}

}  // namespace

Routine MarletHelper::Init() {
    while (!mIsInited) {
        co_await InitSDK();
        // The pause follows a failed try only; a success goes on at once.
        if (!mIsInited) co_await WaitSeconds{kSecondsBetweenTries};
    }
    AntiAddiction();
}

Routine MarletHelper::InitSDK() {
    // Shared with both callbacks, so the flag outlives the routine if an answer comes after it is
    // gone. Each callback sets it, so either outcome ends the wait.
    const auto finished = std::make_shared<bool>(false);
    Sdk().Initialize(
        [finished](const std::string& deviceId) {
            Log::Debug("marlet 初始化成功");
            *finished = true;
            DeviceId = deviceId;
            Log::Debug("did:{}", DeviceId);
            mIsInited = true;
            Sdk().SetAnalyticsHeader({{"aid", MarletConfig::AD_ID}});
        },
        [finished](int /*code*/, const std::string& message) {
            Log::Debug("marlet 初始化失败：{}", message);
            *finished = true;
        });
    co_await WaitUntil([&] { return *finished; });
}

void MarletHelper::AntiAddiction() {
    Sdk().SetAntiAddictionCallback([] {
        Engine::RequestQuit();
        Log::Debug("防沉迷弹窗已自动弹出，游戏可关闭应用");
    });
}

// Looks in memory, then in the preferences, and only then makes a new id, which it stores so that
// the next run finds the same one.
std::string MarletHelper::GetDeviceId() {
    if (DeviceId.empty()) DeviceId = PrefsEx::GetString(Constant::KEY_FAKE_DEVICE_ID);
    if (DeviceId.empty()) {
        DeviceId = Utils::RandomString(kDeviceIdLength);
        PrefsEx::SetString(Constant::KEY_FAKE_DEVICE_ID, DeviceId);
    }
    return DeviceId;
}

void MarletHelper::ReportEvent(const std::string& eventName, const Json& data) {
    const std::string text = JsonForm::Print(data);
    Sdk().LogEvent(eventName, text);
    Log::Debug("{}:{}", eventName, text);
}

void MarletHelper::VerifySensitiveWords(const std::string& words, std::function<void(bool)> cb) {
    // Any result other than Pass counts as a refusal.
    Sdk().CheckWords(words, [cb](WordCheckResult result) { cb(result == WordCheckResult::Pass); });
}

void MarletHelper::CheckDeviceRealName(std::function<void(bool)> cb) {
    // A failed check reports false, just as an unverified player does, and the answer about age is
    // dropped.
    Sdk().CheckRealName([cb](bool verified, bool /*adult*/) { cb(verified); },
                        [cb](int, const std::string&) { cb(false); });
}

void MarletHelper::OpenPersonalPrivacySettingWindow() {
    Sdk().OpenPrivacySettings();
}

void MarletHelper::OpenUserProtocol() {
    Sdk().OpenUserAgreement();
}

std::string MarletHelper::FetchAgeLimitTips() {
    return Sdk().GetAgeLimitTips();
}

void MarletHelper::InAppRating() {
    Log::Debug("当前平台不支持应用内评分");
}

}  // namespace gf
