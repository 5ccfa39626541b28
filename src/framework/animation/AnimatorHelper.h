#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace gf {

// Plays a state of the Animator on its node and calls back as it runs. A state that never becomes the current one
// never calls back.
class AnimatorHelper : public Component {
public:
    void Play(std::string animName, std::function<void()> finishEvent = {});
    // To be awaited: ends with the state's first pass.
    Routine PlayCoroutine(std::string animName);
    // `progressEvent` runs at that share of the first pass, if it is below 1, and `finishEvent` at its end.
    Routine PlayProgress(std::string animName, float progress, std::function<void()> progressEvent,
                         std::function<void()> finishEvent);

    void Pause() { SetAnimatorEnabled(false); }
    void GoOnPlay() { SetAnimatorEnabled(true); }

    // The state last started.
    std::string AnimName;

private:
    void SetAnimatorEnabled(bool enabled);
};

}  // namespace gf
