/*
 * Builds the tweens for each kind of value out of two nested functions. The outer one runs once,
 * when the tween begins: it reads the start value and works out the end, so a SetRelative that
 * follows the factory call still counts. It answers the inner one, which turns the eased share of
 * the way into a value and writes it. Those for nodes and alphas capture a raw pointer to the
 * target, which holds because TweenState calls them only while its owner, the same object, lives.
 */
#include <algorithm>
#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/animation/TweenState.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/OpacityGroup.h"

namespace gf {

Tween Launch(std::shared_ptr<TweenState> state);

namespace {

using Shower = ValueTween::Shower;

Tween Start(const Object* owner, float seconds, ValueTween::Beginner begin) {
    return owner ? Launch(std::make_shared<ValueTween>(*owner, seconds, std::move(begin))) : Tween();
}

// Lands on `to` exactly, which the arithmetic alone would not.
template <typename T>
T Between(const T& from, const T& to, float share) {
    // The share can leave the range from 0 to 1, through an ease that overshoots or through
    // LoopType::Incremental. From 2 to 5 with a linear ease, half-way through the second pass, it
    // is 1.5 and gives 6.5.
    return share == 1 ? to : from + (to - from) * share;
}

struct NodeVector {
    Vec3 (*get)(const Node&);
    void (*set)(Node&, Vec3);
};

constexpr NodeVector kWorld{[](const Node& node) { return node.WorldPosition(); },
                            [](Node& node, Vec3 value) { node.SetWorldPosition(value); }};
constexpr NodeVector kLocal{[](const Node& node) { return node.LocalPosition(); },
                            [](Node& node, Vec3 value) { node.SetLocalPosition(value); }};
constexpr NodeVector kAnchored{[](const Node& node) { return Vec3(node.AnchoredPosition(), 0); },
                               [](Node& node, Vec3 value) { node.SetAnchoredPosition(value); }};
constexpr NodeVector kScale{[](const Node& node) { return node.LocalScale(); },
                            [](Node& node, Vec3 value) { node.SetLocalScale(value); }};
// Each angle is blended as a plain number, not along the shortest turn: half-way from 350 to 10 is
// 180.
constexpr NodeVector kAngles{[](const Node& node) { return node.EulerAngles(); },
                             [](Node& node, Vec3 value) { node.SetEulerAngles(value); }};

enum Axes { kX = 1, kY = 2, kZ = 4, kXY = kX | kY, kXYZ = kXY | kZ };

// The other axes are read anew every frame, so that tweens on different axes add up.
Tween Change(Node* node, NodeVector vector, Axes axes, Vec3 to, float seconds) {
    return Start(node, seconds, [=](bool relative) -> Shower {
        const Vec3 from = vector.get(*node);
        return [=, end = relative ? from + to : to](float share) {
            Vec3 value = vector.get(*node);
            for (int axis = 0; axis < 3; ++axis) {
                // Bit n of the mask stands for component n. kXY is 3, so axes 0 and 1 pass, and z
                // is written back as it was just read.
                if (axes & 1 << axis) value[axis] = Between(from[axis], end[axis], share);
            }
            vector.set(*node, value);
        };
    });
}

// The shown value is clamped rather than the end, so that an overshooting ease or an incremental
// loop cannot hand the target an alpha outside 0 to 1.
template <typename Target>
Tween ChangeAlpha(Target* target, float to, float seconds) {
    return Start(target, seconds, [=](bool relative) -> Shower {
        const float from = target->Alpha();
        return
            [=, end = relative ? from + to : to](float share) { target->SetAlpha(Clamp01(Between(from, end, share))); };
    });
}

// A Catmull-Rom curve, flattened into short lines so that it can be walked at an even pace.
class Path {
public:
    // Equal neighbours are merged, since a span between two equal knots would still swing out and
    // back if the knots beside them differ.
    Path(std::vector<Vec3> knots, bool closed) {
        knots.erase(std::unique(knots.begin(), knots.end()), knots.end());
        // A closed path returns to its first knot by itself. The size check keeps a lone knot, as
        // the code below needs at least one.
        if (closed && knots.size() > 1 && knots.back() == knots.front()) knots.pop_back();
        const int count = static_cast<int>(knots.size());
        // Spans ask for knots from -1 up to count + 1. In a closed path these wrap round: of 4
        // knots, -1 becomes 3 and 5 becomes 1. In an open one the end knot stands in for its
        // missing neighbour.
        const auto knot = [&](int i) { return knots[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };

        Add(knots.front());
        for (int i = 0; i < (closed ? count : count - 1); ++i) {
            for (int line = 1; line < kLinesPerSpan; ++line) {
                Add(OnSpan(knot(i - 1), knot(i), knot(i + 1), knot(i + 2), static_cast<float>(line) / kLinesPerSpan));
            }
            Add(knot(i + 1));
        }
    }

    // Finds the first stored point beyond the wanted distance; as the distances start at 0, there
    // is always one before it. With distances 0, 2 and 6, a share of 0.5 means distance 3, a
    // quarter of the way from the second point to the third. An overshooting ease is held at the
    // ends.
    Vec3 At(float share) const {
        const float distance = Clamp01(share) * mDistances.back();
        const size_t next = std::ranges::upper_bound(mDistances, distance) - mDistances.begin();
        if (next == mPoints.size()) return mPoints.back();
        const float before = mDistances[next - 1];
        return Lerp(mPoints[next - 1], mPoints[next], (distance - before) / (mDistances[next] - before));
    }

private:
    static constexpr int kLinesPerSpan = 10;

    // Gives b at 0 and c at 1. The outer points a and d only bend the line between: the curve
    // leaves b in the direction from a to c.
    static Vec3 OnSpan(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
        return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
    }

    void Add(Vec3 point) {
        // The distance goes in first, since it is measured from the point added before.
        mDistances.push_back(mPoints.empty() ? 0 : mDistances.back() + glm::distance(mPoints.back(), point));
        mPoints.push_back(point);
    }

    std::vector<Vec3> mPoints;
    std::vector<float> mDistances;
};

}  // namespace

Tween Tween::WorldMove(Node* node, Vec3 to, float seconds) {
    return Change(node, kWorld, kXYZ, to, seconds);
}

Tween Tween::WorldMove(Node* node, Vec2 to, float seconds) {
    return Change(node, kWorld, kXY, Vec3(to, 0), seconds);
}

Tween Tween::LocalMove(Node* node, Vec3 to, float seconds) {
    return Change(node, kLocal, kXYZ, to, seconds);
}

Tween Tween::LocalMove(Node* node, Vec2 to, float seconds) {
    return Change(node, kLocal, kXY, Vec3(to, 0), seconds);
}

Tween Tween::LocalMoveX(Node* node, float to, float seconds) {
    return Change(node, kLocal, kX, Vec3(to), seconds);
}

Tween Tween::LocalMoveY(Node* node, float to, float seconds) {
    return Change(node, kLocal, kY, Vec3(to), seconds);
}

Tween Tween::AnchoredMoveY(Node* node, float to, float seconds) {
    return Change(node, kAnchored, kY, Vec3(to), seconds);
}

Tween Tween::Scale(Node* node, Vec3 to, float seconds) {
    return Change(node, kScale, kXYZ, to, seconds);
}

Tween Tween::Scale(Node* node, float to, float seconds) {
    return Change(node, kScale, kXYZ, Vec3(to), seconds);
}

Tween Tween::ScaleY(Node* node, float to, float seconds) {
    return Change(node, kScale, kY, Vec3(to), seconds);
}

Tween Tween::Rotate(Node* node, float to, float seconds) {
    return Change(node, kAngles, kZ, Vec3(to), seconds);
}

Tween Tween::Rotate(Node* node, Vec3 eulerAngles, float seconds) {
    return Change(node, kAngles, kXYZ, eulerAngles, seconds);
}

Tween Tween::LocalPath(Node* node, std::vector<Vec3> points, float seconds, bool closed) {
    return Start(node, seconds, [=, points = std::move(points)](bool relative) -> Shower {
        const Vec3 from = node->LocalPosition();
        std::vector<Vec3> knots{from};
        // Relative points are each an offset from the start, not from the point before.
        for (const Vec3& point : points) knots.push_back(relative ? from + point : point);
        return [node, path = Path(std::move(knots), closed)](float share) { node->SetLocalPosition(path.At(share)); };
    });
}

Tween Tween::Fade(Graphic* graphic, float alpha, float seconds) {
    return ChangeAlpha(graphic, alpha, seconds);
}

Tween Tween::Fade(OpacityGroup* group, float alpha, float seconds) {
    return ChangeAlpha(group, alpha, seconds);
}

Tween Tween::Float(const Object* owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Start(owner, seconds, [=, set = std::move(set)](bool relative) -> Shower {
        return [=, end = relative ? from + to : to](float share) { set(Between(from, end, share)); };
    });
}

Tween Tween::Delay(const Object* owner, float seconds, std::function<void()> action) {
    // Shows nothing on the way. The action is the completion callback, so a later OnComplete on
    // this handle replaces it, and a Kill that completes runs it early.
    return Start(owner, seconds, [](bool) -> Shower { return [](float) {}; }).OnComplete(std::move(action));
}

}  // namespace gf
