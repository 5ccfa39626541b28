#include "engine/animation/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace gf {
namespace {

// Frame times do not add up exactly: six frames of 1/60 must still end a tween of 0.1 seconds.
constexpr double kSlack = 1e-5;

// By value, since a callback may replace itself.
void Call(std::function<void()> callback) {
    if (callback) Guarded("tween: ", callback);
}

}  // namespace

double TweenState::TotalSeconds() const {
    return passes < 0 ? std::numeric_limits<double>::infinity() : delay + PassSeconds() * passes;
}

void TweenState::Seek(double time) {
    if (!IsActive()) return;
    mTime = time;
    if (time + kSlack < delay) return;
    if (!std::exchange(mBegun, true)) Begin();

    const bool finished = time + kSlack >= TotalSeconds();
    if (finished || PassSeconds() <= 0) {
        Show(std::max(passes - 1, 0), 1);
    } else {
        const double position = std::max(time - delay, 0.0) / PassSeconds();
        Show(static_cast<int64_t>(position), static_cast<float>(position - std::floor(position)));
    }

    if (finished && MayGoOn()) {
        Stop();
        Call(onComplete);
    }
}

void TweenState::Rearm() {
    mEnded = false;
}

void ValueTween::ShowStart() {
    if (mShow && Owner()) mShow(0);
}

void ValueTween::Show(int64_t pass, float progress) {
    const float share = Eased(ease, RunsBackwards(pass) ? 1 - progress : progress);
    mShow(loopType == LoopType::Incremental ? static_cast<float>(pass) + share : share);
}

double SequenceTween::Extend(double seconds) {
    mLastAppendedAt = mSeconds;
    mSeconds += std::max(seconds, 0.0);
    return mLastAppendedAt;
}

void SequenceTween::Insert(double at, std::shared_ptr<TweenState> member) {
    member->parent = this;
    member->passes = std::max(member->passes, 1);
    mSeconds = std::max(mSeconds, at + member->TotalSeconds());
    mMembers.insert(std::ranges::upper_bound(mMembers, at, {}, &Member::at), {at, std::move(member)});
}

void SequenceTween::ShowStart() {
    // From the back, so that the earliest member has the last word on a value that several change.
    for (size_t i = mMembers.size(); i-- > 0;) {
        mMembers[i].tween->Rearm();
        mMembers[i].tween->ShowStart();
    }
    mPass = 0;
}

void SequenceTween::Show(int64_t pass, float progress) {
    if (pass != mPass) {
        if (!RunsBackwards(mPass)) PlayTo(mSeconds);
        if (!MayGoOn()) return;
        if (!RunsBackwards(pass)) ShowStart();
        mPass = pass;
    }
    if (RunsBackwards(pass)) {
        RewindTo(mSeconds * Eased(ease, 1 - progress));
    } else {
        PlayTo(mSeconds * Eased(ease, progress));
    }
}

void SequenceTween::PlayTo(double time) {
    // By index, since a callback may append.
    for (size_t i = 0; i < mMembers.size() && mMembers[i].at <= time + kSlack && MayGoOn(); ++i) {
        const Member member = mMembers[i];
        member.tween->Seek(time - member.at);
    }
}

// Members that time has left behind stay at their end, so no callback runs on the way back.
void SequenceTween::RewindTo(double time) {
    for (size_t i = mMembers.size(); i-- > 0 && MayGoOn();) {
        const Member member = mMembers[i];
        const double own = time - member.at;
        if (own + kSlack >= member.tween->TotalSeconds()) continue;
        member.tween->Rearm();
        member.tween->ShowStart();
        if (own > 0) member.tween->Seek(own);
    }
}

}  // namespace gf
