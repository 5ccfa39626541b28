#include "village/guide/GuideHand.h"

#include <cmath>
#include <compare>
#include <optional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/data/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/BaseDialog.h"
#include "village/guide/GuideItem.h"

namespace gf {
namespace {

constexpr float kPressSeconds = 0.6f;
constexpr float kLiftSeconds = 0.2f;
constexpr float kDragSpeed = 1000;  // Pixels a second.
// Where on a target the fingertip may rest, from its middle in parts of its size, in the order they are liked: the
// second nearer the edge, clear of a wide button's label.
constexpr Vec2 kOffMiddle[] = {{0.28f, 0.3f}, {0.42f, 0.3f}};
// How far the hand, as drawn and while it taps, reaches from its fingertip sideways and down (measured at most 216
// and 253 through its tapping loop).
constexpr Vec2 kReach{220, 256};
// How far the ring around the fingertip reaches behind it.
constexpr float kRingRadius = 75;
// The hand's sizes, in the order they are liked: a smaller one only where the whole one cannot keep clear of the
// words, as by a button in a corner whose label is under its icon.
constexpr float kSizes[] = {1, 0.7f, 0.5f};

// Where the hand is drawn with its fingertip there, mirrored on either axis by a negative scale.
Rect Footprint(Vec2 tip, Vec2 mirror) {
    const Vec2 reach = tip + Vec2(kReach.x, -kReach.y) * mirror;
    const Vec2 behind = tip - Vec2(kRingRadius, -kRingRadius) * mirror;
    return {glm::min(reach, behind), glm::max(reach, behind)};
}

// A word that is read together with the hand's target: the target's own label, which says what the tap does, and
// the words of the dialog that holds the target. The label and those of the group that holds the target, such as a
// note beside a button, count first.
struct Word {
    Rect rect;
    bool isBeside;
};

std::vector<Word> WordsAround(const Node& target) {
    const Ref<BaseDialog> dialog = target.GetComponentInParent<BaseDialog>();
    const Ref<Node> group = target.Parent();
    std::vector<Word> words;
    const auto addWords = [&](const Node& root, bool isBeside) {
        root.VisitComponents([&](Component& component) {
            const auto* text = dynamic_cast<Text*>(&component);
            if (!text || text->GetText().empty()) return;
            const Node& node = text->GetNode();
            if (!node.IsActiveInHierarchy() || (!isBeside && node.IsWithin(target))) return;
            words.push_back({node.ToScreen().Apply(text->Bounds()), isBeside || (group && node.IsWithin(*group))});
        });
    };
    addWords(target, true);
    if (dialog) addWords(dialog->GetNode(), false);
    return words;
}

// How much of those words a hand there would hide.
struct HiddenWords {
    float beside = 0;
    float elsewhere = 0;
    auto operator<=>(const HiddenWords&) const = default;
};

HiddenWords CoveredText(const std::vector<Word>& words, const Rect& hand) {
    HiddenWords hidden;
    for (const Word& word : words) {
        const Rect covered = hand.Intersection(word.rect);
        if (!covered.IsEmpty())
            (word.isBeside ? hidden.beside : hidden.elsewhere) += covered.Size().x * covered.Size().y;
    }
    return hidden;
}

}  // namespace

void GuideHand::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mHandAnimator, mDrawTarget, mHandObject);
    // The hint's hand only points, and draws no path.
    GF_OPTIONAL(fields, mDrawTarget);
}

void GuideHand::StartClickGuide(const GuideItem& item) {
    EndGuide();
    if (item.mIsShowHand && item.mClickImage) PointAt(*item.mClickImage, item.mHandAngle == 180);
}

void GuideHand::PointAt(Node& target, bool fromAbove) {
    EndGuide();
    mPointedAt = &target;
    mFromAbove = fromAbove;
    ShowAt(target.ScreenRect().Center(), 0);
    FollowTarget();
    mHandAnimator->Play("ClickLoop");
}

void GuideHand::FollowTarget() {
    const Rect target = mPointedAt->ScreenRect();
    const float below = mFromAbove ? -1 : 1;
    // The sides in the order they are liked: below unless asked, then to the right.
    const Vec2 sides[] = {{1, below}, {-1, below}, {1, -below}, {-1, -below}};
    const Rect screen{{0, 0}, kScreenSize};
    // The first liked size and side that the screen holds and that hides no word; failing that, the one that hides
    // the least.
    const std::vector<Word> words = WordsAround(*mPointedAt);
    struct Pose {
        Vec2 tip, mirror;
    };
    std::optional<Pose> best;
    HiddenWords leastCovered;
    const auto tipAt = [&](Vec2 offMiddle, Vec2 side) {
        return target.Center() + target.Size() * Vec2(offMiddle.x, -offMiddle.y) * side;
    };
    for (const float size : kSizes) {
        for (const Vec2& offMiddle : kOffMiddle) {
            for (const Vec2& side : sides) {
                const Pose pose{tipAt(offMiddle, side), side * size};
                const Rect reach = Footprint(pose.tip, pose.mirror);
                if (screen.Intersection(reach) != reach) continue;
                const HiddenWords covered = CoveredText(words, reach);
                if (!best || covered < leastCovered) {
                    best = pose;
                    leastCovered = covered;
                }
                if (covered == HiddenWords{}) return PlaceAt(pose.tip, pose.mirror);
            }
        }
    }
    const Pose pose = best.value_or(Pose{tipAt(kOffMiddle[0], sides[0]), sides[0]});
    PlaceAt(pose.tip, pose.mirror);
}

void GuideHand::PlaceAt(Vec2 tip, Vec2 mirror) {
    GetNode().SetWorldPosition(tip);
    GetNode().SetLocalScale(Vec3(mirror, 1));
}

void GuideHand::StartDrawGuide(const GuideItem& item) {
    EndGuide();
    const Vec2 from = item.mDrawStart->ScreenPosition();
    const Vec2 to = item.mDrawEnd->ScreenPosition();
    ShowAt(from, 0);
    ShowPath(from, to);
    mHandAnimator->Play("ClickOnce");
    mHandTween = Tween::Sequence(this)
                     .AppendInterval(kPressSeconds)
                     .Append(Tween::WorldMove(mHandObject, to, glm::distance(from, to) / kDragSpeed))
                     .AppendInterval(kLiftSeconds)
                     .AppendCallback([this, from] {
                         mHandAnimator->Play("ClickOnce");
                         mHandObject->SetWorldPosition(from);
                     })
                     .SetLoops(Tween::kForever);
}

void GuideHand::EndGuide() {
    SetActive(false);
    if (mDrawTarget) mDrawTarget->SetActive(false);
    mHandTween.Kill();
    mPointedAt = nullptr;
}

void GuideHand::LateUpdate() {
    if (mPointedAt) FollowTarget();
}

void GuideHand::ShowAt(Vec2 position, float degrees) {
    SetActive(true);
    GetNode().SetRotation(degrees);
    GetNode().SetLocalScale(1);
    GetNode().SetWorldPosition(position);
    mHandObject->SetLocalPosition(Vec3());
}

void GuideHand::ShowPath(Vec2 from, Vec2 to) {
    const Vec2 path = to - from;
    mDrawTarget->SetActive(true);
    mDrawTarget->SetWorldPosition(from);
    mDrawTarget->SetRotation(glm::degrees(std::atan2(-path.x, path.y)));
    mDrawTarget->SetHeight(glm::length(path));
}

}  // namespace gf
