#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Tween.h"

namespace gf {

// What a Tween handle points to: a timeline of delay and passes. Subclasses say what one pass shows.
class TweenState {
public:
    TweenState(const Object& owner, Ease defaultEase) : ease(defaultEase), mOwner(&owner) {}
    virtual ~TweenState() = default;

    const Object* Owner() const { return mOwner; }
    bool IsActive() const { return !mEnded && mOwner; }
    bool HasBegun() const { return mBegun; }
    // The delay and all passes; infinite for an endless tween.
    double TotalSeconds() const;

    void Advance(float seconds) { Seek(mTime + seconds); }
    // Shows the moment `time`, counted from before the delay, and runs the callbacks that fall due.
    void Seek(double time);
    void Stop() { mEnded = true; }
    // Lets a sequence play this member again, with the start value that it read the first time.
    void Rearm();
    // Shows the start value again, if it has been read.
    virtual void ShowStart() = 0;

    Ease ease;
    float delay = 0;
    int passes = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false, realTime = false, paused = false;
    // The sequence that plays it, rather than the engine's loop.
    const TweenState* parent = nullptr;
    std::function<void()> onComplete;

protected:
    virtual double PassSeconds() const = 0;
    virtual void Begin() {}
    // `progress` runs from 0 to 1 in every pass.
    virtual void Show(int64_t pass, float progress) = 0;

    bool RunsBackwards(int64_t pass) const { return loopType == LoopType::Yoyo && pass % 2 == 1; }
    // Neither this nor a sequence round it has been killed, as any callback may do.
    bool MayGoOn() const { return IsActive() && (!parent || parent->MayGoOn()); }

private:
    Ref<const Object> mOwner;
    double mTime = 0;
    bool mBegun = false, mEnded = false;
};

// Changes one value. `begin` reads the start and answers the function that shows a share of the way.
class ValueTween final : public TweenState {
public:
    using Shower = std::function<void(float share)>;
    using Beginner = std::function<Shower(bool relative)>;

    ValueTween(const Object& owner, float seconds, Beginner begin)
        : TweenState(owner, Ease::OutQuad), mSeconds(seconds > 0 ? seconds : 0), mBegin(std::move(begin)) {}

    void ShowStart() override;

private:
    double PassSeconds() const override { return mSeconds; }
    void Begin() override { mShow = mBegin(relative); }
    void Show(int64_t pass, float progress) override;

    float mSeconds;
    Beginner mBegin;
    Shower mShow;
};

class SequenceTween final : public TweenState {
public:
    explicit SequenceTween(const Object& owner) : TweenState(owner, Ease::Linear) {}

    double LastAppendedAt() const { return mLastAppendedAt; }
    // Reserves time at the end, and answers where it starts.
    double Extend(double seconds);
    void Insert(double at, std::shared_ptr<TweenState> member);
    void ShowStart() override;

private:
    struct Member {
        double at;
        std::shared_ptr<TweenState> tween;
    };

    double PassSeconds() const override { return mSeconds; }
    void Show(int64_t pass, float progress) override;
    void PlayTo(double time);
    void RewindTo(double time);

    // By starting time.
    std::vector<Member> mMembers;
    double mSeconds = 0, mLastAppendedAt = 0;
    int64_t mPass = 0;
};

}  // namespace gf
