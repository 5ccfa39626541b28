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
// Where on a target the fingertip rests, from its middle in parts of its size: off the label that is usually there.
constexpr Vec2 kOffMiddle{0.28f, 0.3f};
// How far the hand, as drawn and while it taps, reaches from its fingertip sideways and down (measured at most 216
// and 253 through its tapping loop).
constexpr Vec2 kReach{220, 256};
// How far the ring around the fingertip reaches behind it.
constexpr float kRingRadius = 75;

// Where the hand is drawn with its fingertip there, mirrored on either axis by -1.
Rect Footprint(Vec2 tip, Vec2 mirror) {
    const Vec2 reach = tip + Vec2(kReach.x, -kReach.y) * mirror;
    const Vec2 behind = tip - Vec2(kRingRadius, -kRingRadius) * mirror;
    return {glm::min(reach, behind), glm::max(reach, behind)};
}

// A word that is read together with the hand's target: one of the dialog that holds the target, other than the
// target's own label. Those of the group that holds the target, such as a note beside a button, count first.
struct Word {
    Rect rect;
    bool isBeside;
};

std::vector<Word> WordsAround(const Node& target) {
    const Ref<BaseDialog> dialog = target.GetComponentInParent<BaseDialog>();
    if (!dialog) return {};
    const Ref<Node> group = target.Parent();
    std::vector<Word> words;
    dialog->GetNode().VisitComponents([&](Component& component) {
        const auto* text = dynamic_cast<Text*>(&component);
        if (!text || text->GetText().empty()) return;
        const Node& node = text->GetNode();
        if (!node.IsActiveInHierarchy() || node.IsWithin(target)) return;
        words.push_back({node.ToScreen().Apply(text->Bounds()), group && node.IsWithin(*group)});
    });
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
    const Vec2 offset = target.Size() * kOffMiddle;
    const float below = mFromAbove ? -1 : 1;
    // The sides in the order they are liked: below unless asked, then to the right.
    const Vec2 mirrors[] = {{1, below}, {-1, below}, {1, -below}, {-1, -below}};
    const Rect screen{{0, 0}, kScreenSize};
    // The first liked side that the screen holds and that hides no word; failing that, the one that hides the least.
    const std::vector<Word> words = WordsAround(*mPointedAt);
    std::optional<Vec2> best;
    HiddenWords leastCovered;
    for (const Vec2& mirror : mirrors) {
        const Vec2 tip = target.Center() + Vec2(offset.x, -offset.y) * mirror;
        const Rect reach = Footprint(tip, mirror);
        if (screen.Intersection(reach) != reach) continue;
        const HiddenWords covered = CoveredText(words, reach);
        if (!best || covered < leastCovered) {
            best = mirror;
            leastCovered = covered;
        }
        if (covered == HiddenWords{}) break;
    }
    const Vec2 mirror = best.value_or(mirrors[0]);
    PlaceAt(target.Center() + Vec2(offset.x, -offset.y) * mirror, mirror);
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
