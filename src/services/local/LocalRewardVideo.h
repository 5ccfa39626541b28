#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "services/external/RewardVideoAd.h"

namespace gf {

// Plays the game's own short clip in place of an advertisement.
class LocalRewardVideo final : public RewardVideoAd, public Object {
public:
    explicit LocalRewardVideo(RewardVideoListener& listener) : mListener(listener) {}

    void Load(const RewardVideoRequest& request) override;
    bool IsReady() const override { return mIsReady; }
    void Show() override;

private:
    // Each event is raised by itself, so that a listener that throws cannot keep "closed" from coming.
    void Raise(std::function<void(RewardVideoListener&)> event);
    void End(bool watched);

    RewardVideoListener& mListener;
    RewardVideoRequest mRequest;
    bool mIsReady = false;
};

}  // namespace gf
