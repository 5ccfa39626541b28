#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace gf {

class Graphic;
class Node;
class OpacityGroup;
class TweenState;

enum class LoopType {
    Restart,      // Every pass runs from the start to the end.
    Yoyo,         // Every second pass runs backwards.
    Incremental,  // Every pass goes on from where the last one ended. A sequence restarts instead.
};

// A handle on a running change of a value over time. The engine owns the tween, so the handle may be dropped or copied
// freely, and every call on the handle of an ended tween does nothing.
//
//     Tween::Scale(mPanel, 1.0f, 0.2f).SetEase(Ease::OutBack).OnComplete([this] { Opened(); });
//     Tween::Sequence(this).Append(Tween::Fade(mIcon, 1, 0.5f)).AppendInterval(1).AppendCallback(...);
//
// A tween plays from the next Tweens::Advance, on scaled time, also while its node is inactive. It reads its start
// value when it begins (after its delay, or at its turn in a sequence). It ends silently, without any callback, when
// its target is destroyed; a null target gives a tween that has already ended. A duration of 0 completes normally.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    // The Vec2 forms leave z alone, and the X and Y forms every other axis.
    static Tween WorldMove(Node* node, Vec3 to, float seconds);
    static Tween WorldMove(Node* node, Vec2 to, float seconds);
    static Tween LocalMove(Node* node, Vec3 to, float seconds);
    static Tween LocalMove(Node* node, Vec2 to, float seconds);
    static Tween LocalMoveX(Node* node, float to, float seconds);
    static Tween LocalMoveY(Node* node, float to, float seconds);
    static Tween AnchoredMoveY(Node* node, float to, float seconds);
    // At an even pace along a Catmull-Rom curve, from the local position through `points`; back to it when `closed`.
    static Tween LocalPath(Node* node, std::vector<Vec3> points, float seconds, bool closed = false);

    static Tween Scale(Node* node, Vec3 to, float seconds);
    static Tween Scale(Node* node, float to, float seconds);
    static Tween ScaleY(Node* node, float to, float seconds);
    // Degrees, taken as written: from 0 to 720 is two turns.
    static Tween Rotate(Node* node, float to, float seconds);
    static Tween Rotate(Node* node, Vec3 eulerAngles, float seconds);

    static Tween Fade(Graphic* graphic, float alpha, float seconds);
    static Tween Fade(OpacityGroup* group, float alpha, float seconds);

    // Hands every value to `set`, for as long as `owner` lives.
    static Tween Float(const Object* owner, float from, float to, float seconds, std::function<void(float)> set);
    // Calls `action` after `seconds`, if `owner` still lives.
    static Tween Delay(const Object* owner, float seconds, std::function<void()> action);

    // An empty timeline that ends with `owner`. A member whose own target is gone is skipped but keeps its time.
    static Tween Sequence(const Object* owner);
    // These build a sequence, and take over a tween that has not begun: only the sequence can be paused or killed then.
    // A member keeps its ease, delay, loops (endless counts as one) and callbacks.
    // After everything so far.
    Tween Append(Tween member) const;
    // Together with the last one appended.
    Tween Join(Tween member) const;
    Tween Insert(float atSeconds, Tween member) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;

    // OutQuad unless set; Linear for a sequence.
    Tween SetEase(Ease ease) const;
    // Waited once, before the first pass.
    Tween SetDelay(float seconds) const;
    // The number of passes, or kForever.
    Tween SetLoops(int passes, LoopType type = LoopType::Restart) const;
    // The end value is an offset from the start value.
    Tween SetRelative() const;
    // Ignores the time scale.
    Tween SetRealTime() const;
    // Replaces the one set before.
    Tween OnComplete(std::function<void()> callback) const;

    Tween Pause() const;
    Tween Play() const;
    // With `complete`, first jumps to the end and runs the callbacks still due. An endless tween just stops.
    void Kill(bool complete = false) const;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // Neither completed nor killed; it may be paused.
    bool IsActive() const;

private:
    explicit Tween(std::weak_ptr<TweenState> state) : mState(std::move(state)) {}
    friend Tween Launch(std::shared_ptr<TweenState> state);
    template <typename Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> mState;
};

namespace Tweens {

// Kills every tween and sequence whose target or owner is `target`.
void Kill(const Object* target, bool complete = false);

// For the engine's loop.
void Advance();
void Reset();

// Seams for the tests: nothing in the game calls these.
// The tweens and sequences that have not ended.
int Count();

}  // namespace Tweens

}  // namespace gf
