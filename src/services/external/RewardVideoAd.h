#pragma once

#include <string>

namespace gf {

struct RewardVideoRequest {
    enum class Orientation { Vertical = 1, Horizontal = 2 };

    std::string androidAdId;
    std::string iosAdId;
    std::string userId;
    Orientation orientation = Orientation::Vertical;
    int imageWidth = 0;
    int imageHeight = 0;
    std::string rewardName;
    int rewardAmount = 0;
    bool showDownloadPopUp = false;
};

// The events of a rewarded video. They come on the main thread, never inside the call that caused them.
// Every "show" is followed by one of "closed", "video error" and "show fail".
class RewardVideoListener {
public:
    virtual void OnLoadError(int code, const std::string& message) = 0;
    virtual void OnRewardAdLoaded() = 0;
    virtual void OnRewardAdCached() = 0;
    virtual void OnRewardedAdShow() = 0;
    virtual void OnRewardedAdClosed() = 0;
    virtual void OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName) = 0;
    virtual void OnVideoError() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnRewardClick() = 0;
    virtual void OnAdVideoDidSkip() = 0;
    virtual void OnAdShowFail(int code, const std::string& message) = 0;

protected:
    ~RewardVideoListener() = default;
};

// The publisher's player of rewarded videos. One load is good for one showing.
class RewardVideoAd {
public:
    virtual ~RewardVideoAd() = default;

    virtual void Load(const RewardVideoRequest& request) = 0;
    virtual bool IsReady() const = 0;
    virtual void Show() = 0;
};

}  // namespace gf
