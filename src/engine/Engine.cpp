/*
 * Sets the engine up once, runs its frames in a fixed order and takes it down again. Step passes
 * from input and network answers through physics, game updates and animation to layout, then
 * destroys what is due and changes scene last. Ending takes two stages: a request only sets a flag
 * for the outer loop to read, and Quit does the work.
 */
#include "engine/Engine.h"

#include <atomic>
#include <filesystem>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneChange.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/AutoLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

namespace gf::Engine {
namespace {

// A stall (a dragged window, a breakpoint) counts as no more than this.
constexpr float kLongestFrame = 0.1f;

// Atomic because a signal handler may set it while the loop reads it.
std::atomic<bool> gQuitRequested = false;
std::function<bool()> gMayClose;
int gTargetFrameRate = 60;
// Frame time not yet covered by a fixed step, carried into the next frame.
float gUnsteppedTime = 0;
// Set at the end of one Step and read at the start of the next, whose measured time includes the
// load.
bool gSceneJustLoaded = false;

template <typename... Classes>
void RegisterAll() {
    (Register<Classes>(), ...);
}

// With a fixed step of 0.02 s, a frame of 0.05 s runs two steps and keeps 0.01 s. The hook runs
// before the physics, so what it sets acts in the same step. The cap on a frame's length also
// bounds the number of steps.
void RunFixedSteps() {
    for (gUnsteppedTime += Time::Delta(); gUnsteppedTime >= Time::kFixedDelta; gUnsteppedTime -= Time::kFixedDelta) {
        Scheduler::Get().RunHook(Scheduler::kFixedUpdate);
        Physics::Step(Time::kFixedDelta);
    }
}

}  // namespace

void Init() {
    static bool done = false;
    if (done) return;
    RegisterAll<Canvas, Image, SpriteRenderer, Text, Button, Toggle, ToggleGroup, TextInput, Clip, ScrollView, Row,
                Column, Grid, Floating, OpacityGroup, HoleMask, Camera, Particles, Animator, RigidBody, BoxCollider>();
    for (const char* name : {"/assets", "/generated"}) {
        const std::string folder = Platform::ShareFolder() + name;
        if (!std::filesystem::is_directory(folder)) throw AssetError("the game's files are missing from " + folder);
        Assets::Mount(folder);
    }
    // Set only after both mounts, so a call that threw does not count and the next one tries
    // again.
    done = true;
}

void Step(float realDelta) {
    Scheduler& scheduler = Scheduler::Get();
    // The time that a load took is not game time.
    Time::BeginFrame(std::min(realDelta, gSceneJustLoaded ? kFrameTime : kLongestFrame));
    Input::BeginFrame();
    // Polled ahead of the updates, so that answers which have arrived can be used in this frame.
    Http::Poll();
    RunFixedSteps();
    scheduler.RunStarts();
    scheduler.RunHook(Scheduler::kUpdate);
    scheduler.RunRoutines(false);
    Tweens::Advance();
    scheduler.RunHook(Scheduler::kAnimate);
    // Again here and after a load, so that nothing is ever drawn before it has started.
    scheduler.RunStarts();
    // Comes after animation, so this hook sees the poses of the current frame; layout follows and
    // takes in its changes.
    scheduler.RunHook(Scheduler::kLateUpdate);
    scheduler.RunHook(Scheduler::kArrange);
    scheduler.RunRoutines(true);
    // Nodes due for destruction go only after the frame's hooks and routines have run, and before
    // a scene change.
    scheduler.RunDestruction();
    gSceneJustLoaded = SceneChange::RunIfDue();
    if (gSceneJustLoaded) {
        scheduler.RunStarts();
        scheduler.RunHook(Scheduler::kArrange);
    }
}

int TargetFrameRate() {
    return gTargetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    // At least 1, so that a frame's length can be worked out by dividing by it.
    gTargetFrameRate = std::max(framesPerSecond, 1);
}

void NotifyFocus(bool focused) {
    Scheduler::Get().NotifyFocus(focused);
}

void RequestQuit() {
    // Keep this to the one atomic store: a signal handler can do little else.
    gQuitRequested = true;
}

void RequestClose() {
    // No guard means consent. When the guard refuses, nothing is set and the loop goes on.
    if (!gMayClose || gMayClose()) RequestQuit();
}

void SetCloseGuard(std::function<bool()> mayClose) {
    gMayClose = std::move(mayClose);
}

bool IsQuitRequested() {
    return gQuitRequested;
}

void Quit() {
    // Components are told while their nodes still exist, because Reset destroys them.
    Scheduler::Get().NotifyQuit();
    Reset();
}

// Registered classes and the target frame rate stay, so frames can run again without another Init.
void Reset() {
    SceneChange::Reset();
    Tweens::Reset();
    Physics::Reset();
    Http::Reset();
    Input::Reset();
    Time::Reset();
    gUnsteppedTime = 0;
    gQuitRequested = false;
    // Dropped so that it cannot be called later with references to things destroyed above.
    gMayClose = nullptr;
}

}  // namespace gf::Engine
