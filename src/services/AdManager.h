#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/core/CustomBehaviour.h"
#include "services/AdTypes.h"
#include "services/external/RewardVideoAd.h"

namespace gf {

// Keeps one rewarded video loaded, and freezes the game while it plays.
class AdManager : public CustomBehaviour, private RewardVideoListener {
public:
    using Callback = std::function<void(AdType, AdCloseType)>;

    static inline Ref<AdManager> Instance;

    // Starts loading. The SDK must be up.
    void Init();

    // `callback` hears (REWARD, FINISHED) once if the video is watched to its end, perhaps while the game is still
    // frozen, and nothing otherwise. With no video ready, the player is told to wait.
    void ShowRewardAd(const std::string& adPosition, Callback callback);

    // Forgets the loaded video, so that another is fetched.
    void ReleaseAdObject();

protected:
    void Awake() override;

private:
    void LoadAd();
    // Ends an ad and lets the game run again, at normal speed whatever it was before.
    void Invoke(AdCloseType closeType);
    void EndWithFailure();
    void RewardSend();

    void OnLoadError(int code, const std::string& message) override;
    void OnRewardAdLoaded() override;
    void OnRewardAdCached() override;
    void OnRewardedAdShow() override;
    void OnRewardedAdClosed() override;
    void OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName) override;
    void OnVideoError() override;
    void OnVideoComplete() override;
    void OnRewardClick() override;
    void OnAdVideoDidSkip() override;
    void OnAdShowFail(int code, const std::string& message) override;

    std::unique_ptr<RewardVideoAd> mRewardVideoAd;
    std::string mAdPosition;
    bool mIsLoadingAd = false;
    bool mIsAdReady = false;
    // Survives a skip or a close, since the SDK's verdict may come after either.
    Callback mRewardAdCallback;
};

}  // namespace gf
