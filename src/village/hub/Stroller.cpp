/*
 * Runs one endless routine that keeps a rooster idling, walking and performing inside the node's
 * rectangle. Roam awaits WalkTo and Perform in turn, so the clips, the walk and the "Moving" flag
 * do not overlap.
 */
#include "village/hub/Stroller.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/data/Fields.h"

namespace gf {
namespace {

constexpr float kWalkSpeed = 46;  // Pixels a second.
constexpr float kShortestRest = 1, kLongestRest = 4;
constexpr float kCrowChance = 0.2f;

float Roll(float min = 0, float max = 1) {
    return Random::Cosmetic().Range(min, max);
}

}  // namespace

void Stroller::Describe(Fields& fields) {
    Component::Describe(fields);
    GF_FIELDS(fields, mRooster);
}

Routine Stroller::Roam() {
    for (;;) {
        mRooster->Play("Idle");
        co_await WaitSeconds{Roll(kShortestRest, kLongestRest)};
        // Two rolls from 0 to 1 pick the place as fractions of the rectangle's width and height.
        co_await WalkTo(GetNode().LocalRect().At({Roll(), Roll()}));
        co_await Perform();
    }
}

Routine Stroller::WalkTo(Vec2 place) {
    Node& body = mRooster->GetNode();
    const Vec2 way = place - Vec2(body.LocalPosition());
    Vec3 scale = body.LocalScale();
    // The art faces left, so a walk to the right needs a negative x scale. copysign swaps only the
    // sign and keeps the size.
    scale.x = std::copysign(scale.x, -way.x);
    body.SetLocalScale(scale);

    // The pace is the same for any distance: 92 pixels take 2 seconds. The wait below uses the
    // same time as the tween, so the flag drops on arrival.
    const float seconds = glm::length(way) / kWalkSpeed;
    mRooster->SetFlag("Moving", true);
    Tween::LocalMove(&body, place, seconds).SetEase(Ease::Linear);
    co_await WaitSeconds{seconds};
    mRooster->SetFlag("Moving", false);
}

Routine Stroller::Perform() {
    const std::string_view act = Roll() < kCrowChance ? "win" : "normal attack";
    mRooster->Play(act, Repeat::Once);
    co_await WaitSeconds{mRooster->ClipLength(act)};
}

}  // namespace gf
