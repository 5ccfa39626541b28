#pragma once

#include <cstdint>

namespace gf {

// A screen's own copy of a job's countdown, which it sets afresh whenever it redraws the job.
struct MatingCountdown {
    // Lets this frame's time pass, and answers whether a second was taken off.
    bool Step();
    bool IsOver() const { return mDownTimeValue <= 0; }

    int64_t mDownTimeValue = 0;
    float mInterval = 0;  // Gathered toward the next step.
};

}  // namespace gf
