#pragma once

#include <functional>

// The engine's life and its frame. It needs no window: see Window for one.
namespace gf::Engine {

inline constexpr float kFrameTime = 1.0f / 60;

// Registers the engine's classes and mounts the game's assets; further calls do nothing. Throws when they are missing.
void Init();

// One frame, all but the drawing.
void Step(float realDelta = kFrameTime);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// Tells every component that has woken.
void NotifyFocus(bool focused);

// Asks the loop to end; safe in a signal handler.
void RequestQuit();
// As the player closes the window: the guard, when there is one, may keep the game open, and asks the player first.
void RequestClose();
void SetCloseGuard(std::function<bool()> mayClose);
bool IsQuitRequested();
// The one way out: OnQuit for every component, and then Reset.
void Quit();

// Destroys every node, those kept across scenes too, and forgets tweens, input and time. Loaded assets stay.
void Reset();

}  // namespace gf::Engine
