#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace gf {

namespace anim {
class Rig;
struct Clip;
struct ClipSet;
struct Transition;
}  // namespace anim

enum class Repeat { AsAuthored, Once, Loop };

// Plays keyframed clips over the named nodes below it: a cut-out rig, a state machine, or both at once. Every clip is
// a state; code picks one by name, or sets triggers, flags and numbers and lets the file's transitions pick.
// docs/animation.md describes the file.
//
//     <Animator clips="Anim/Rooster" play="Idle" speed="1"/>
//
// It runs on scaled time and stands still while disabled. When its node is hidden it goes back to its first state,
// unless code has picked one by name. Unknown names are harmless, and every call works before the node has woken.
class Animator : public Component {
public:
    void Describe(Fields& fields) override;

    // Loads a clips file, which is then kept. Throws AssetError, with file and line, for a missing or malformed one.
    static void CheckClips(std::string_view path);
    // One line for each node that the clips name but this tree lacks, and each event that finds no handler.
    std::vector<std::string> Problems();

    // Starts the clip from its beginning and forgets the queue. The pose follows in this frame's animation pass.
    void Play(std::string_view clip, Repeat repeat = Repeat::AsAuthored);
    // Plays the clip once the one before it has run for `delay` seconds; without a delay, when that ends its pass.
    void Queue(std::string_view clip, Repeat repeat = Repeat::AsAuthored, float delay = 0);
    // Raised with the clip's name at the end of each pass. A clip that is cut short does not complete.
    Signal<const std::string&>& Completed() { return mCompleted; }

    // A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetNumber(name, 1); }
    void ResetTrigger(std::string_view name) { SetNumber(name, 0); }
    void SetFlag(std::string_view name, bool value) { SetNumber(name, value ? 1.0f : 0.0f); }
    void SetNumber(std::string_view name, float value);

    void SetSpeed(float speed) { mSpeed = speed; }

    // Empty while no clip plays.
    std::string_view StateName();
    // Passes of the current clip so far. It keeps growing past 1, looped or not.
    float NormalizedTime();
    bool HasClip(std::string_view clip);
    // In seconds; 0 for an unknown clip.
    float ClipLength(std::string_view clip);
    // In the file's order.
    std::vector<std::string> ClipNames();

    // Poses the nodes at once, raising no events. The pose lasts only if the animator is disabled.
    void Sample(std::string_view clip, float seconds);

    // Seams for the tests: nothing in the game calls these.
    bool Flag(std::string_view name) { return Number(name) != 0; }
    // A number that a clip names in `speedBy` starts at 1.
    float Number(std::string_view name);
    float Speed() const { return mSpeed; }

protected:
    void OnDisable() override;

private:
    struct Queued {
        const anim::Clip* clip;
        Repeat repeat;
        float delay;
    };

    void Animate() override;

    // Null without a file.
    const anim::ClipSet* Set();
    const anim::Clip* FindClip(std::string_view name);
    anim::Rig& BoundRig();
    void Rewind();
    void Enter(const anim::Clip* clip, Repeat repeat, float blendSeconds);
    bool Allows(const anim::Transition& transition) const;
    void TakeTransition();
    void TakeQueued();
    void Advance(float delta);
    void Pose();
    void RaiseEvents(double from, double to);

    std::string mClips;
    std::string mFirstState;
    float mSpeed = 1;

    std::shared_ptr<const anim::ClipSet> mSet;
    std::shared_ptr<anim::Rig> mRig;
    std::vector<float> mParameters;
    std::deque<Queued> mQueue;
    Signal<const std::string&> mCompleted;

    const anim::Clip* mClip = nullptr;
    double mTime = 0;
    // Counts the states entered, so that a handler that starts another clip is noticed.
    unsigned mEntries = 0;
    float mBlendSeconds = 0, mBlendElapsed = 0;
    bool mLoops = false;
    bool mJustEntered = false;
    bool mAtEnd = false;
    bool mPickedByName = false;
    bool mLoadTried = false;
};

}  // namespace gf
