/*
 * Keeps frame time, which BeginFrame advances and the getters only read, apart from the wall
 * clock, which asks the system or a replacement. Frame time has no lock, so it must stay on the
 * loop's thread.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <mutex>

namespace gf::Time {
namespace {

struct FrameClock {
    float delta = 0, realDelta = 0, scale = 1;
    double elapsed = 0, realElapsed = 0;
    int64_t frames = 0;
} gFrame;

struct WallClock {
    std::mutex mutex;
    std::function<int64_t()> replacement;
};

// Never destroyed: a detached thread may still read it while the process exits.
WallClock& TheWallClock() {
    static WallClock& clock = *new WallClock;
    return clock;
}

}  // namespace

float Delta() {
    return gFrame.delta;
}
float RealDelta() {
    return gFrame.realDelta;
}
double Elapsed() {
    return gFrame.elapsed;
}
double RealElapsed() {
    return gFrame.realElapsed;
}
int64_t FrameCount() {
    return gFrame.frames;
}
float Scale() {
    return gFrame.scale;
}
void SetScale(float scale) {
    gFrame.scale = std::max(scale, 0.0f);
}

int64_t WallClockMs() {
    WallClock& clock = TheWallClock();
    const std::scoped_lock lock(clock.mutex);
    // The replacement runs with the mutex held, so it must not call WallClockMs or SetWallClock
    // itself.
    if (clock.replacement) return clock.replacement();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

void SetWallClock(std::function<int64_t()> clock) {
    const std::scoped_lock lock(TheWallClock().mutex);
    TheWallClock().replacement = std::move(clock);
}

void BeginFrame(float realDelta) {
    gFrame.realDelta = realDelta;
    // At a scale of 0.5, a frame of 0.02 adds 0.01 to the scaled time and 0.02 to the real.
    gFrame.delta = realDelta * gFrame.scale;
    gFrame.realElapsed += gFrame.realDelta;
    gFrame.elapsed += gFrame.delta;
    ++gFrame.frames;
}

void Reset() {
    // The scale returns to 1, but a replaced wall clock stays in place.
    gFrame = {};
}

}  // namespace gf::Time
