#pragma once

#include "framework/core/CustomBehaviour.h"

namespace gf {

// Shakes its node on MSG_SHAKE_SCREEN. The offsets add up and only y is put back, to 0: the node must rest there, and
// something else must steer its x.
class ShakeComponent : public CustomBehaviour {
public:
    void Describe(Fields& fields) override;

    // Does not prolong a shake that is running.
    void RunShake() { mIsRun = true; }

protected:
    void Start() override;
    void Update() override;

private:
    float shakeTime = 0.3f;
    float shakeAmount = 0.7f;
    bool isHorizontal = true, isVertical = true;
    bool isAmountLess = false;  // The shake dies down, by a fixed amount each frame.

    bool mIsRun = false;
    float mRunTime = 0, mShakeAmount = 0;
    float mOffsetAmountLess = 0;
};

}  // namespace gf
