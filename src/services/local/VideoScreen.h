#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace gf {

class Image;
class Text;

// The clip that stands in for a rewarded video: an egg hatches over a playing tip. It covers everything, takes all
// input and runs on real time, since the game is frozen behind it.
class VideoScreen : public Component {
public:
    // `ended` is called once: with true at the end of the clip, or with false when the player skips it.
    static void Play(std::function<void(bool watched)> ended);

    void Describe(Fields& fields) override;

protected:
    void Awake() override;

private:
    void Update() override;
    void PlayHatching();
    void Skip();
    void End(bool watched);

    float mSeconds = 0;
    std::vector<std::string> mTips;
    Ref<Node> mRays, mEgg, mRooster;
    Ref<Text> mTip, mCountdown;
    Ref<Image> mProgress;

    float mElapsed = 0;
    std::function<void(bool watched)> mEnded;
};

}  // namespace gf
