/*
 * Plays one clip at a time on a node's rig. Clips change in three ways: at once through Play, from
 * the queue, or by the clip set's own transitions. Each change goes through Enter, which raises
 * mEntries so that running code can tell when a callback has started another clip. In a frame,
 * Animate takes changes first, and Advance then moves the time, poses the rig, raises events and
 * reports the end of a pass.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/ClipSet.h"
#include "engine/animation/Rig.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/scene/Node.h"

namespace gf {
namespace {

// Frame times do not add up exactly: thirty frames of 1/60 must still end a clip of 0.5 seconds.
constexpr double kSlack = 1e-5;

// On the node or its nearest ancestor; empty when there is none.
Handler FindHandler(Node& from, std::string_view name) {
    for (Node* node = &from; node; node = node->Parent()) {
        for (const Ref<Component>& component : node->Components()) {
            const Fields fields = Fields::Of(*component);
            // Returned by value because `fields` is gone after this turn of the loop.
            if (const Handler* handler = fields.FindHandler(name)) return *handler;
        }
    }
    return {};
}

void Raise(Node& node, const anim::ClipEvent& event) {
    Guarded("animation event: ", [&] {
        // A rig may be shown where nothing listens to it.
        if (const Handler handler = FindHandler(node, event.handler)) handler({event.text});
    });
}

}  // namespace

void Animator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("clips", mClips);
    fields.Add("play", mFirstState);
    fields.Add("speed", mSpeed);
}

void Animator::CheckClips(std::string_view path) {
    anim::ClipSet::Load(path);
}

// An animator without clips reports nothing. Handlers are looked up just as Raise does it, so an
// event listed here is one that playing would pass over.
std::vector<std::string> Animator::Problems() {
    std::vector<std::string> problems;
    if (!Set()) return problems;
    if (!mFirstState.empty() && !HasClip(mFirstState)) {
        problems.push_back(fmt::format("{} has no clip '{}'", mClips, mFirstState));
    }
    for (const std::string& name : BoundRig().Unbound()) {
        problems.push_back(fmt::format("{} keys '{}', which is missing or cannot show that", mClips, name));
    }
    for (const anim::Clip& clip : mSet->clips) {
        for (const anim::ClipEvent& event : clip.events) {
            if (FindHandler(GetNode(), event.handler)) continue;
            problems.push_back(fmt::format("{}: nothing handles '{}' of '{}'", mClips, event.handler, clip.name));
        }
    }
    return problems;
}

void Animator::Play(std::string_view clip, Repeat repeat) {
    const anim::Clip* found = FindClip(clip);
    // An unknown name leaves the current clip and the queue untouched. A known one starts from the
    // beginning, even if it is already playing.
    if (!found) return;
    mQueue.clear();
    mPickedByName = true;
    Enter(found, repeat, 0);
}

void Animator::Queue(std::string_view clip, Repeat repeat, float delay) {
    const anim::Clip* found = FindClip(clip);
    if (!found) return;
    mPickedByName = true;
    mQueue.push_back({found, repeat, delay});
}

// An unknown name is ignored here and reads as 0 in Number. Set comes first because loading sizes
// mParameters.
void Animator::SetNumber(std::string_view name, float value) {
    if (const int index = Set() ? mSet->ParameterIndex(name) : -1; index >= 0) mParameters[index] = value;
}

float Animator::Number(std::string_view name) {
    const int index = Set() ? mSet->ParameterIndex(name) : -1;
    return index >= 0 ? mParameters[index] : 0;
}

// The view points into the clip set, so copy it if it has to outlive the animator.
std::string_view Animator::StateName() {
    return Set() && mClip ? std::string_view(mClip->name) : std::string_view();
}

// Counts passes, not just the share of one: 1.25 s into a looping clip of 0.5 s gives 2.5. At the
// end it is at least 1, because the slack can end a clip while mTime is still a hair short.
float Animator::NormalizedTime() {
    if (!Set() || !mClip || mJustEntered) return 0;
    const auto passes = static_cast<float>(mClip->length > 0 ? mTime / mClip->length : 1);
    return mAtEnd ? std::max(passes, 1.0f) : passes;
}

bool Animator::HasClip(std::string_view clip) {
    return FindClip(clip) != nullptr;
}

float Animator::ClipLength(std::string_view clip) {
    const anim::Clip* found = FindClip(clip);
    return found ? found->length : 0;
}

std::vector<std::string> Animator::ClipNames() {
    std::vector<std::string> names;
    if (!Set()) return names;
    for (const anim::Clip& clip : mSet->clips) names.push_back(clip.name);
    return names;
}

// Leaves mClip and mTime alone, so a clip that is playing takes over again at the next frame.
void Animator::Sample(std::string_view clip, float seconds) {
    const anim::Clip* found = FindClip(clip);
    if (!found) return;
    anim::Rig& rig = BoundRig();
    rig.Restart();
    rig.Pose(*found, std::min(seconds, found->length), 1);
    rig.Restart();
}

void Animator::OnDisable() {
    // Only a hidden node whose clip nobody picked by name goes back to its first state; disabling
    // just the component keeps its place. Testing mSet instead of calling Set avoids loading clips
    // merely to hide them.
    if (mSet && !mPickedByName && !GetNode().IsActiveInHierarchy()) Rewind();
}

const anim::ClipSet* Animator::Set() {
    // The flag is raised before the load, so a load that fails is not tried again each frame.
    if (!mClips.empty() && !std::exchange(mLoadTried, true)) {
        mSet = anim::ClipSet::Load(mClips);
        mParameters.assign(mSet->parameters.size(), 0);
        for (const anim::Clip& clip : mSet->clips) {
            // Speed factors start at 1; at 0 their clips would stand still until someone set them.
            if (clip.speedBy >= 0) mParameters[clip.speedBy] = 1;
        }
        Rewind();
    }
    return mSet.get();
}

const anim::Clip* Animator::FindClip(std::string_view name) {
    return Set() ? mSet->Find(name) : nullptr;
}

// Built on first need and bound to the set it finds, so callers load the set first.
anim::Rig& Animator::BoundRig() {
    if (!mRig) mRig = std::make_shared<anim::Rig>(mSet, GetNode());
    return *mRig;
}

void Animator::Rewind() {
    const anim::Clip* first = mSet->Find(mFirstState);
    // An empty or unknown first state falls back to the set's own start.
    Enter(first ? first : mSet->Find(mSet->start), Repeat::AsAuthored, 0);
}

void Animator::Enter(const anim::Clip* clip, Repeat repeat, float blendSeconds) {
    ++mEntries;
    mClip = clip;
    mTime = 0;
    // A clip without length never loops, which keeps Advance and Pose from dividing by zero. A
    // null clip is allowed and leaves nothing to play.
    mLoops = clip && clip->length > 0 && (repeat == Repeat::AsAuthored ? clip->loops : repeat == Repeat::Loop);
    mJustEntered = true;
    mAtEnd = false;
    mBlendSeconds = blendSeconds;
    mBlendElapsed = 0;
    if (mRig) mRig->Restart();
}

void Animator::Animate() {
    if (!Set()) return;
    // Changes of state come first, so that the end of a clip can be seen for one whole frame.
    TakeQueued();
    TakeTransition();
    if (mClip) Advance(Time::Delta() * mSpeed);
}

void Animator::TakeQueued() {
    if (mQueue.empty()) return;
    const Queued next = mQueue.front();
    // A positive delay counts from when the current clip was entered, not from the call to Queue.
    // Otherwise the entry waits for the end, which in a loop is the end of any pass. With no clip
    // it starts at once.
    if (mClip && !(next.delay > 0 ? mTime + kSlack >= next.delay : mAtEnd)) return;
    mQueue.pop_front();
    Enter(next.clip, next.repeat, 0);
}

bool Animator::Allows(const anim::Transition& transition) const {
    if (transition.atEnd && !mAtEnd) return false;
    // A trigger is up when its number is not 0, and conditions likewise compare numbers as on or
    // off.
    if (transition.trigger >= 0 && mParameters[transition.trigger] == 0) return false;
    return std::ranges::all_of(transition.conditions, [this](const anim::Transition::Condition& condition) {
        return (mParameters[condition.parameter] != 0) == condition.wanted;
    });
}

void Animator::TakeTransition() {
    if (!mClip) return;
    // The first transition allowed wins, so their order in the clip matters. A trigger is used up
    // only by the transition that is taken.
    for (const anim::Transition& transition : mClip->transitions) {
        if (!Allows(transition)) continue;
        if (transition.trigger >= 0) mParameters[transition.trigger] = 0;
        return Enter(&mSet->clips[transition.to], Repeat::AsAuthored, transition.blendSeconds);
    }
}

void Animator::Advance(float delta) {
    const double length = mClip->length;
    // Starting at -1 lets an event at time 0 be raised in the first frame. Later frames start
    // exactly where the last one ended, so no event is missed or repeated between them.
    const double from = std::exchange(mJustEntered, false) ? -1 : mTime + kSlack;
    // Time never runs backwards: a negative speed stands still. The blend below ignores the clip's
    // own speed factor.
    mTime += std::max(0.0f, delta * (mClip->speedBy >= 0 ? mParameters[mClip->speedBy] : 1));
    mBlendElapsed += std::max(0.0f, delta);
    const double to = mTime + kSlack;

    // mTime keeps growing through a loop, so a pass ends when the whole number of passes rises:
    // from 0.48 to 0.52 with a length of 0.5 goes from 0 to 1.
    const bool endsPass =
        mLoops ? std::floor(to / length) > std::floor(std::max(from, 0.0) / length) : from < length && to >= length;
    // A loop is at its end for one frame per pass, while a clip that plays once stays there.
    mAtEnd = mLoops ? endsPass : to >= length;

    // Showing a node, an event and a listener may each start another clip, which ends this one's turn.
    const unsigned entry = mEntries;
    Pose();
    if (entry == mEntries) RaiseEvents(from, to);
    if (entry == mEntries && endsPass) mCompleted.Raise(mClip->name);
}

void Animator::Pose() {
    BoundRig();
    // A share of its own keeps the rig alive while it poses, even if a node shown by the pose
    // makes the animator let go of it.
    const std::shared_ptr<anim::Rig> rig = mRig;
    const double time =
        mLoops ? std::fmod(mTime + kSlack, mClip->length) : std::min<double>(mTime + kSlack, mClip->length);
    // The weight rises with the blend: 0.05 s into a blend of 0.2 s gives 0.25. Without a blend it
    // is 1 from the start.
    rig->Pose(*mClip, static_cast<float>(time), mBlendElapsed < mBlendSeconds ? mBlendElapsed / mBlendSeconds : 1);
}

void Animator::RaiseEvents(double from, double to) {
    // Held by reference to the clip itself, because a handler may point mClip elsewhere during the
    // loop.
    const anim::Clip& clip = *mClip;
    if (clip.events.empty()) return;
    const unsigned entry = mEntries;
    // A frame that spans many passes raises the events of the last two only.
    const double lastPass = mLoops ? std::floor(to / clip.length) : 0;
    // With a length of 0.5, a frame from 0.45 to 0.55 raises an event at 0.48 in pass 0 and then
    // one at 0.02 in pass 1.
    for (const double pass : {lastPass - 1, lastPass}) {
        for (const anim::ClipEvent& event : clip.events) {
            const double at = pass * clip.length + event.time;
            // Skips the pass before the first, and raises nothing more once a handler has entered
            // another clip.
            if (pass >= 0 && from < at && at <= to && entry == mEntries) Raise(GetNode(), event);
        }
    }
}

}  // namespace gf
