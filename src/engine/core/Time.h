#pragma once

#include <cstdint>
#include <functional>

// Frame time and the wall clock. All durations are seconds.
namespace gf::Time {

inline constexpr float kFixedDelta = 0.02f;

// The length of this frame, times the scale.
float Delta();
float RealDelta();
// Since the engine started.
double Elapsed();
double RealElapsed();
int64_t FrameCount();

// 0 stops everything that runs on scaled time. A change shows from the next frame on.
float Scale();
void SetScale(float scale);

// The device's clock: milliseconds since 1970 UTC. Safe to call from any thread.
int64_t WallClockMs();
// Replaces the device's clock; an empty function restores it.
void SetWallClock(std::function<int64_t()> clock);

// For the engine's loop.
void BeginFrame(float realDelta);
void Reset();

}  // namespace gf::Time
