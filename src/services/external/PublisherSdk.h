#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "services/external/RewardVideoAd.h"

namespace gf {

enum class WordCheckResult { Unavailable = -1, Pass = 1, Rejected = 2, NoVerdict = 3 };

// What the game needs of a publisher. Callbacks come on the main thread, never inside the call.
class PublisherSdk {
public:
    using Failure = std::function<void(int code, const std::string& message)>;

    virtual ~PublisherSdk() = default;

    // Calls exactly one of the two.
    virtual void Initialize(std::function<void(const std::string& deviceId)> success, Failure failure) = 0;

    // The header goes with every later event.
    virtual void SetAnalyticsHeader(const std::map<std::string, std::string>& header) = 0;
    virtual std::string GetAnalyticsDeviceId() = 0;
    virtual void LogEvent(const std::string& name, const std::string& parametersJson) = 0;

    // `mustQuit` is called when the player's allowed time is up.
    virtual void SetAntiAddictionCallback(std::function<void()> mustQuit) = 0;
    virtual void CheckRealName(std::function<void(bool verified, bool adult)> success, Failure failure) = 0;
    virtual void CheckWords(const std::string& words, std::function<void(WordCheckResult)> answer) = 0;

    virtual void OpenPrivacySettings() = 0;
    virtual void OpenUserAgreement() = 0;
    // May be empty.
    virtual std::string GetAgeLimitTips() = 0;

    // The listener outlives the ad.
    virtual std::unique_ptr<RewardVideoAd> CreateRewardVideoAd(RewardVideoListener& listener) = 0;
};

}  // namespace gf
