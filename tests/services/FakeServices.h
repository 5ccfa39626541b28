#pragma once

#include <string>
#include <vector>

#include "services/Services.h"
#include "services/local/Later.h"
#include "services/local/LocalPublisherSdk.h"

namespace gf {

// The offline publisher, with ways to make it fail, a record of its events, and a video that a test drives by hand.
class FakeSdk final : public LocalPublisherSdk {
public:
    // Makes a new one the current SDK, until Services::Current() is replaced.
    static FakeSdk& Install() {
        return static_cast<FakeSdk&>(*(Services::Current().sdk = std::make_unique<FakeSdk>()));
    }

    // Raises the events of a video that is watched to its end.
    void PlayWholeVideo() {
        video->OnRewardedAdShow();
        video->OnVideoComplete();
        video->OnRewardVerify(true, 1, "");
        video->OnRewardedAdClosed();
    }

    int failingInitializations = 0;
    int initializations = 0;
    WordCheckResult wordCheck = WordCheckResult::Pass;
    std::function<void()> mustQuit;
    // Each as its name, a space and its parameters.
    std::vector<std::string> events;

    // Set by AdManager::Init. No event is raised unless the test raises it.
    RewardVideoListener* video = nullptr;
    bool isVideoReady = true;
    int videoLoads = 0;
    int videoShows = 0;

private:
    struct Video final : RewardVideoAd {
        explicit Video(FakeSdk& owner) : sdk(owner) {}
        void Load(const RewardVideoRequest&) override { ++sdk.videoLoads; }
        bool IsReady() const override { return sdk.isVideoReady; }
        void Show() override { ++sdk.videoShows; }
        FakeSdk& sdk;
    };

    void Initialize(std::function<void(const std::string&)> success, Failure failure) override {
        const bool fails = ++initializations <= failingInitializations;
        Later([=] { fails ? failure(1, "offline") : success("sdk-id"); });
    }
    void LogEvent(const std::string& name, const std::string& json) override { events.push_back(name + " " + json); }
    void SetAntiAddictionCallback(std::function<void()> callback) override { mustQuit = std::move(callback); }
    void CheckWords(const std::string&, std::function<void(WordCheckResult)> answer) override {
        Later([answer, result = wordCheck] { answer(result); });
    }
    std::unique_ptr<RewardVideoAd> CreateRewardVideoAd(RewardVideoListener& listener) override {
        video = &listener;
        return std::make_unique<Video>(*this);
    }
};

}  // namespace gf
