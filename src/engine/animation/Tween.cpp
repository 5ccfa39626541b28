/*
 * Steps the running tweens once a frame and carries out the calls on their handles. gTweens shares
 * ownership of the states while a handle has only a weak pointer, so dropping a handle stops
 * nothing. Launch puts a new state at the back; Advance first drops those that have ended or
 * joined a sequence, then moves the others on by the frame's time. A sequence steps its own
 * members, so stepping, counting and killing here pass over a state with a parent.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/TweenState.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace gf {
namespace {

// In the order of creation. Ended tweens, and those that a sequence has taken over, leave at the next Advance.
std::vector<std::shared_ptr<TweenState>> gTweens;

bool IsRunByLoop(const std::shared_ptr<TweenState>& tween) {
    return tween->IsActive() && !tween->parent;
}

// The jump has to come before Stop, since Seek ignores a stopped tween. An endless tween has an
// infinite length and so no end to show.
void KillState(TweenState& tween, bool complete) {
    const double end = tween.TotalSeconds();
    if (complete && std::isfinite(end)) Guarded("tween: ", [&] { tween.Seek(end); });
    tween.Stop();
}

SequenceTween& AsSequence(TweenState& tween) {
    auto* sequence = dynamic_cast<SequenceTween*>(&tween);
    if (!sequence) throw std::logic_error("only a Tween::Sequence takes members");
    return *sequence;
}

}  // namespace

Tween Launch(std::shared_ptr<TweenState> state) {
    gTweens.push_back(std::move(state));
    return Tween(gTweens.back());
}

template <typename Change>
Tween Tween::With(Change change) const {
    // The locked pointer keeps the state alive while the change runs, even if a callback empties
    // gTweens meanwhile.
    if (const auto state = mState.lock(); state && state->IsActive()) change(*state);
    return *this;
}

Tween Tween::Sequence(const Object* owner) {
    return owner ? Launch(std::make_shared<SequenceTween>(*owner)) : Tween();
}

Tween Tween::Append(Tween member) const {
    // Extend(0) adds no time but marks the present end as the last appended position; Insert then
    // lengthens the sequence. With 0.5 seconds filled, a member of 0.3 starts at 0.5 and the
    // sequence grows to 0.8. A Join after that starts at 0.5 too.
    return With([&](TweenState& tween) { Insert(static_cast<float>(AsSequence(tween).Extend(0)), member); });
}

Tween Tween::Join(Tween member) const {
    return With([&](TweenState& tween) { Insert(static_cast<float>(AsSequence(tween).LastAppendedAt()), member); });
}

Tween Tween::Insert(float atSeconds, Tween member) const {
    return With([&](TweenState& tween) {
        const auto state = member.mState.lock();
        if (!state) return;
        // A tween that has begun has already read its start value, and one with a parent would be
        // played by two sequences.
        if (state.get() == &tween || state->parent || state->HasBegun()) {
            throw std::logic_error("a sequence takes only tweens that have not begun");
        }
        AsSequence(tween).Insert(atSeconds, state);
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenState& tween) { AsSequence(tween).Extend(seconds); });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    return With([&](TweenState& tween) { Append(Delay(tween.Owner(), 0, std::move(callback))); });
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& tween) { tween.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int passes, LoopType type) const {
    return With([&](TweenState& tween) {
        tween.passes = passes == 0 ? 1 : passes;
        tween.loopType = type;
    });
}

Tween Tween::SetRelative() const {
    return With([](TweenState& tween) { tween.relative = true; });
}

Tween Tween::SetRealTime() const {
    return With([](TweenState& tween) { tween.realTime = true; });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
    const auto state = mState.lock();
    return state && state->IsActive();
}

Tween Tween::Pause() const {
    return With([](TweenState& tween) { tween.paused = true; });
}

Tween Tween::Play() const {
    return With([](TweenState& tween) { tween.paused = false; });
}

void Tween::Kill(bool complete) const {
    With([&](TweenState& tween) {
        if (!tween.parent) KillState(tween, complete);
    });
}

void Tweens::Kill(const Object* target, bool complete) {
    // A copy, since completing a tween runs callbacks that may launch others and so invalidate a
    // loop over gTweens itself.
    for (const auto& tween : std::vector(gTweens)) {
        if (IsRunByLoop(tween) && tween->Owner() == target) KillState(*tween, complete);
    }
}

int Tweens::Count() {
    return static_cast<int>(std::ranges::count_if(gTweens, IsRunByLoop));
}

void Tweens::Advance() {
    // A member leaves before its sequence can, so its parent pointer is never followed once the sequence is freed.
    std::erase_if(gTweens, [](const auto& tween) { return !IsRunByLoop(tween); });
    // Those that a callback starts wait for the next frame.
    for (size_t i = 0, count = gTweens.size(); i < std::min(count, gTweens.size()); ++i) {
        // A copy, as a callback may add to gTweens and move what a reference would point at.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const std::shared_ptr<TweenState> tween = gTweens[i];
        // The parent is checked again after the clean-up, as a callback earlier in this round may
        // have put the tween into a sequence.
        if (tween->paused || tween->parent) continue;
        const float seconds = tween->realTime ? Time::RealDelta() : Time::Delta();
        // A tween that fails is stopped, or it could fail anew in every frame.
        if (!Guarded("tween: ", [&] { tween->Advance(seconds); })) tween->Stop();
    }
}

void Tweens::Reset() {
    // The list is emptied before the states are freed, so a destructor that reaches back here
    // finds a valid, empty list.
    std::exchange(gTweens, {}).clear();
}

}  // namespace gf
