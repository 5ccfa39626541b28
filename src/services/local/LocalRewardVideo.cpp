/*
 * Imitates a rewarded video: Load marks it ready at once, Show plays the local screen, and End
 * reports how it went. Each event reaches the listener through Raise, in a later frame.
 */
#include "services/local/LocalRewardVideo.h"

#include "services/local/Later.h"
#include "services/local/VideoScreen.h"

namespace gf {

void LocalRewardVideo::Load(const RewardVideoRequest& request) {
    mRequest = request;
    mIsReady = true;
    Raise(&RewardVideoListener::OnRewardAdLoaded);
    Raise(&RewardVideoListener::OnRewardAdCached);
}

void LocalRewardVideo::Show() {
    constexpr int kNotLoaded = 1;
    // Takes the ready flag and clears it in one step, so a second Show without a new Load reports
    // a show failure.
    if (!std::exchange(mIsReady, false)) {
        Raise([](RewardVideoListener& listener) { listener.OnAdShowFail(kNotLoaded, "no video is loaded"); });
        return;
    }
    // The screen goes up inside the call, so that no second tap reaches the button that asked for it.
    VideoScreen::Play(WhileAlive(this, [this](bool watched) { End(watched); }));
    Raise(&RewardVideoListener::OnRewardedAdShow);
}

void LocalRewardVideo::End(bool watched) {
    if (watched) {
        Raise(&RewardVideoListener::OnVideoComplete);
        // The reward is queued ahead of "closed"; a skipped video queues no reward event.
        Raise([this](RewardVideoListener& listener) {
            listener.OnRewardVerify(true, mRequest.rewardAmount, mRequest.rewardName);
        });
    } else {
        Raise(&RewardVideoListener::OnAdVideoDidSkip);
    }
    Raise(&RewardVideoListener::OnRewardedAdClosed);
}

void LocalRewardVideo::Raise(std::function<void(RewardVideoListener&)> event) {
    // The event is dropped if this ad is destroyed first, since the listener is reached through
    // its member.
    Later(WhileAlive(this, [this, event] { event(mListener); }));
}

}  // namespace gf
