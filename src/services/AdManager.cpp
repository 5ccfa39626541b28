/*
 * Runs the rewarded video from loading to payout. Init loads an ad and starts a timer that loads
 * another whenever none is loading or ready. ShowRewardAd keeps the caller's callback and
 * position, and the SDK then reports back through the On... methods. RewardSend pays at most once
 * per stored callback, while Invoke resets the flags, game speed and music after an ad ends.
 */
#include "services/AdManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/Config.h"
#include "framework/core/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "services/DataAnalyticsManager.h"
#include "services/Services.h"

namespace gf {
namespace {

constexpr float kReloadInterval = 5;
constexpr int kForever = -1;
constexpr const char* kLoadedCode = "2000";

DataAnalyticsManager& Analytics() {
    return DataAnalyticsManager::Instance();
}

}  // namespace

void AdManager::Awake() {
    Instance = this;
    GetNode().KeepAcrossScenes();
}

void AdManager::Init() {
    mRewardVideoAd = Services::Current().sdk->CreateRewardVideoAd(*this);
    LoadAd();
    const auto reload = [this] {
        // Also the retry path: a failed load clears the loading flag, and the next tick, at most
        // five seconds later, tries again.
        if (!mIsLoadingAd && !mIsAdReady) LoadAd();
    };
    StartScheduler(reload, kReloadInterval, kForever);
}

void AdManager::LoadAd() {
    // Set before Load, so that an answer arriving during the call is not overwritten.
    mIsLoadingAd = true;
    mRewardVideoAd->Load({.androidAdId = MarletConfig::ANDROID_AD_ID,
                          .iosAdId = MarletConfig::IOS_AD_ID,
                          .userId = Services::Current().sdk->GetAnalyticsDeviceId(),
                          .orientation = RewardVideoRequest::Orientation::Vertical,
                          .imageWidth = 1080,
                          .imageHeight = 1920,
                          .rewardName = "金币",
                          .rewardAmount = 5,
                          .showDownloadPopUp = false});
    Analytics().OnRewardVideoRequest();
}

void AdManager::ShowRewardAd(const std::string& adPosition, Callback callback) {
    mRewardAdCallback = std::move(callback);
    mAdPosition = adPosition;
    // Both must agree: the flag records the load event, IsReady asks the ad object itself.
    if (mIsAdReady && mRewardVideoAd->IsReady()) {
        mRewardVideoAd->Show();
        Log::Debug("【AdManager】ShowRewardAd");
    } else {
        // Clears the flags so that the timer fetches a new ad. EndWithFailure is not used, as it
        // would report the end of a show that never began.
        Invoke(AdCloseType::LOAD_FAILED);
        DialogManager::AddTipDialog("广告正在加载中...");
    }
}

void AdManager::ReleaseAdObject() {
    mIsLoadingAd = false;
    mIsAdReady = false;
}

// Calls no callback. It undoes what OnRewardedAdShow did and sets the speed to 1 whatever it was
// before.
void AdManager::Invoke(AdCloseType closeType) {
    ReleaseAdObject();
    Time::SetScale(1);
    AudioManager::ResumePause();
    Log::Debug("【AdManager】Invoke:{}", EnumName(closeType));
}

void AdManager::EndWithFailure() {
    Invoke(AdCloseType::LOAD_FAILED);
    Analytics().OnRewardVideoShowEnd(mAdPosition, AdCloseType::LOAD_FAILED);
}

void AdManager::RewardSend() {
    // Taken out first, so that not even a callback that throws is paid twice.
    const Callback callback = std::exchange(mRewardAdCallback, nullptr);
    // Verification and completion both lead here; the later one finds no callback and neither pays
    // nor reports again.
    if (!callback) return;
    Log::Debug("【AdManager】RewardSend");
    callback(AdType::REWARD, AdCloseType::FINISHED);
    Analytics().OnRewardVideoShowEnd(mAdPosition, AdCloseType::FINISHED);
}

void AdManager::OnLoadError(int code, const std::string& message) {
    Log::Warn("【AdManager】OnLoadError:{}", message);
    mIsLoadingAd = false;
    Analytics().OnRewardVideoSend(std::to_string(code), false);
}

void AdManager::OnRewardAdLoaded() {
    Log::Debug("【AdManager】OnRewardAdLoaded");
    mIsLoadingAd = false;
    mIsAdReady = true;
    Analytics().OnRewardVideoSend(kLoadedCode, true);
}

// Does not make the ad ready; OnRewardAdLoaded alone sets that flag.
void AdManager::OnRewardAdCached() {
    Log::Debug("【AdManager】OnRewardAdCached");
    mIsLoadingAd = false;
}

void AdManager::OnRewardedAdShow() {
    Log::Debug("【AdManager】OnRewardedAdShow");
    // Freezes scaled game time under the video until Invoke restores it.
    Time::SetScale(0);
    AudioManager::PauseMusic();
    Analytics().OnRewardVideoShow(mAdPosition);
}

// Leaves the callback in place, so a verification that arrives after closing still pays.
void AdManager::OnRewardedAdClosed() {
    Log::Debug("【AdManager】OnRewardedAdClosed");
    Invoke(AdCloseType::CLOSE);
}

void AdManager::OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName) {
    Log::Debug("【AdManager】OnRewardVerify : rewardVerify = {}--rewardAmount = {}--rewardName = {}", rewardVerify,
               rewardAmount, rewardName);
    // The amount and name are only logged; what is granted is up to the callback.
    if (rewardVerify) RewardSend();
}

void AdManager::OnVideoError() {
    Log::Debug("【AdManager】OnVideoError");
    EndWithFailure();
}

void AdManager::OnVideoComplete() {
    Log::Debug("【AdManager】OnVideoComplete");
    RewardSend();
}

void AdManager::OnRewardClick() {
    Log::Debug("【AdManager】OnRewardClick");
}

// Only reports the skip; speed and music come back with OnRewardedAdClosed.
void AdManager::OnAdVideoDidSkip() {
    Log::Debug("【AdManager】OnAdVideoDidSkip~");
    Analytics().OnRewardVideoShowEnd(mAdPosition, AdCloseType::CLOSE);
}

void AdManager::OnAdShowFail(int code, const std::string& message) {
    Log::Debug("【AdManager】OnAdShowFail : errCode={}--msg={}", code, message);
    EndWithFailure();
}

}  // namespace gf
