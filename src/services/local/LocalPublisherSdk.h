#pragma once

#include "services/external/PublisherSdk.h"

namespace gf {

// The publisher for a game that has none: it records no events, limits nobody's time and verifies nobody's name.
class LocalPublisherSdk : public PublisherSdk {
public:
    void Initialize(std::function<void(const std::string& deviceId)> success, Failure failure) override;

    void SetAnalyticsHeader(const std::map<std::string, std::string>&) override {}
    std::string GetAnalyticsDeviceId() override { return mDeviceId; }
    void LogEvent(const std::string&, const std::string&) override {}

    void SetAntiAddictionCallback(std::function<void()>) override {}
    void CheckRealName(std::function<void(bool verified, bool adult)> success, Failure failure) override;
    // Rejects a text that holds a word of assets/Services/BlockedWords.txt, whatever its case and spacing.
    void CheckWords(const std::string& words, std::function<void(WordCheckResult)> answer) override;

    void OpenPrivacySettings() override;
    void OpenUserAgreement() override;
    std::string GetAgeLimitTips() override;

    std::unique_ptr<RewardVideoAd> CreateRewardVideoAd(RewardVideoListener& listener) override;

private:
    std::string mDeviceId;
};

}  // namespace gf
