/*
 * Moves bodies towards their targets, with Box2D blocking them along x, and reports new trigger
 * overlaps. Step first brings the simulation in line with the nodes, then limits the moves,
 * simulates, writes the results back and only then looks at triggers, which are tested by their
 * nodes' bounds. The list of boxes is shared by all these stages. Its body pointers belong to the
 * Box2D world, so they must be cleared whenever a body or that world is destroyed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"

namespace gf {
namespace {

// Solid boxes are simulated on one line and this tall, so that an overlap is always undone sideways.
constexpr float kHalfHeight = 50;
// A blocked move presses on by no more than this in a step. Harder, and the solver lets the boxes sink into each other.
constexpr float kLongestPush = 0.3f;
// Box2D cuts a move short at b2_maxTranslation, so a longer one is made in several strides.
constexpr float kLongestStride = 1;
// Also caps the work of one step, at 200 / 1 = 200 strides.
constexpr float kLongestTravel = 200;
// Differences below this are rounding.
constexpr float kTolerance = 1e-3f;
constexpr int kVelocityIterations = 12, kPositionIterations = 4;

// Boxes without a layer touch everything, including each other; only two equal, named layers keep
// apart.
bool LayersTouch(const std::string& a, const std::string& b) {
    return a.empty() || a != b;
}

// The search includes ancestors, so boxes on different nodes below one RigidBody ignore each
// other. Two boxes without any body may touch.
bool MayTouch(const BoxCollider& a, const BoxCollider& b) {
    if (!LayersTouch(a.Layer(), b.Layer())) return false;
    const Ref<RigidBody> body = a.GetNode().GetComponentInParent<RigidBody>();
    return !body || body != b.GetNode().GetComponentInParent<RigidBody>();
}

bool Holds(const std::vector<Ref<BoxCollider>>& colliders, const BoxCollider* collider) {
    return std::find(colliders.begin(), colliders.end(), collider) != colliders.end();
}

// Fixtures carry a bare pointer to their collider, so a body must be dropped before its collider
// is gone.
class LayerFilter : public b2ContactFilter {
    static const BoxCollider& ColliderOf(b2Fixture* fixture) {
        return *reinterpret_cast<const BoxCollider*>(fixture->GetUserData().pointer);
    }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return MayTouch(ColliderOf(a), ColliderOf(b)); }
};

// Replaces the body's one fixture. The sides are relative to the node, so -0.5 and 1.5 put the
// centre at 0.5. The lower limit on the half width keeps the polygon valid for a box of no width.
// Density is one over the area, which makes the mass 1.
void SetShape(b2Body& body, float left, float right, BoxCollider& collider) {
    if (body.GetFixtureList()) body.DestroyFixture(body.GetFixtureList());
    // Box2D adds a skin to every polygon.
    const float halfWidth = std::max((right - left) / 2 - b2_polygonRadius, b2_linearSlop);
    b2PolygonShape shape;
    shape.SetAsBox(halfWidth, kHalfHeight, {(left + right) / 2, 0}, 0);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.friction = 0;
    // Every body weighs the same, whatever its width.
    fixture.density = 1 / (4 * halfWidth * kHalfHeight);
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    body.CreateFixture(&fixture);
}

void PlaceNode(Node& node, Vec2 position) {
    if (Vec2(node.WorldPosition()) != position) node.SetWorldPosition(position);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : mFilter(std::make_unique<LayerFilter>()) {}
PhysicsWorld::~PhysicsWorld() = default;

// Never destroyed: components may still be switched off while the process exits.
PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld& world = *new PhysicsWorld;
    return world;
}

void PhysicsWorld::Add(BoxCollider& collider) {
    mBoxes.push_back({&collider});
}

void PhysicsWorld::Remove(BoxCollider& collider) {
    if (Box* box = Find(&collider)) {
        // The body belongs to the Box2D world and would go on blocking others if only the entry
        // were erased.
        DropBody(*box);
        mBoxes.erase(mBoxes.begin() + (box - mBoxes.data()));
    }
    for (Box& box : mBoxes) std::erase(box.touching, &collider);
}

void PhysicsWorld::Add(RigidBody& body) {
    mMovers.emplace_back(&body);
    // SyncSolid chooses between wall and mover only when it creates a body. Dropping the body of a
    // box on this node makes it choose again.
    ForgetPlace(body);
}

void PhysicsWorld::Remove(RigidBody& body) {
    std::erase(mMovers, &body);
    ForgetPlace(body);
}

void PhysicsWorld::ForgetPlace(RigidBody& body) {
    for (Box& box : mBoxes) {
        if (box.collider && &box.collider->GetNode() == &body.GetNode()) DropBody(box);
    }
}

void PhysicsWorld::Step(float seconds) {
    // Entries whose collider is gone lose their body before they are erased, and a box that has
    // turned into a trigger stops blocking.
    for (Box& box : mBoxes) {
        if (!box.collider || box.collider->IsTrigger()) DropBody(box);
    }
    std::erase_if(mBoxes, [](const Box& box) { return !box.collider; });
    std::erase(mMovers, nullptr);

    for (Box& box : mBoxes) {
        if (!box.collider->IsTrigger()) SyncSolid(box);
    }
    // Needs a loop of its own: it compares positions, sides and travel across boxes, so all of
    // them must be synced first.
    for (Box& box : mBoxes) BoundPush(box);
    Simulate(seconds);
    MoveNodes();
    ReportTriggers();
}

void PhysicsWorld::Reset() {
    // This clears `touching` too, so overlaps that still exist are reported again after a reset.
    for (Box& box : mBoxes) box = {box.collider};
    mWorld.reset();
}

void PhysicsWorld::DropBody(Box& box) {
    if (box.body) mWorld->DestroyBody(box.body);
    // What was touched is carried over because Step calls this for triggers every time. Losing it
    // would report the same overlap at each step.
    box = {box.collider, std::move(box.touching)};
}

void PhysicsWorld::SyncSolid(Box& box) {
    BoxCollider& collider = *box.collider;
    const Vec2 position = collider.GetNode().WorldPosition();
    const Rect bounds = collider.Bounds();
    const float left = bounds.min.x - position.x, right = bounds.max.x - position.x;
    // An infinite or NaN place or size would spoil the simulation, so the box stays out until its
    // numbers are finite.
    if (!std::isfinite(left + right)) return DropBody(box);

    if (!mWorld) {
        mWorld = std::make_unique<b2World>(b2Vec2(0, 0));
        mWorld->SetContactFilter(mFilter.get());
        mWorld->SetAllowSleeping(false);
        // Moves change from step to step, so the last step's impulses are no guide.
        mWorld->SetWarmStarting(false);
    }
    if (!box.body) {
        const Ref<RigidBody> mover = collider.GetComponent<RigidBody>();
        if (mover && mover->IsRunning()) box.mover = mover;
        b2BodyDef body;
        body.type = box.mover ? b2_dynamicBody : b2_staticBody;
        body.position = {position.x, 0};
        body.fixedRotation = body.bullet = true;
        box.body = mWorld->CreateBody(&body);
    }
    const bool resized = std::abs(left - box.left) > kTolerance || std::abs(right - box.right) > kTolerance;
    // A new layer needs a new fixture, as Box2D does not ask the filter again about contacts that
    // it already has.
    if (resized || !box.body->GetFixtureList() || box.layer != collider.Layer()) {
        SetShape(*box.body, left, right, collider);
        box.left = left;
        box.right = right;
        box.layer = collider.Layer();
    }

    if (box.mover) {
        // The target is used up here and so counts for one step. Without one, the goal is where
        // the node now stands, which brings the body along if other code has moved the node. A
        // body at 3 with a target of 5 gets a travel of 2.
        box.goal = std::exchange(box.mover->mTarget, std::nullopt).value_or(position);
        box.travel = std::clamp(box.goal.x - box.body->GetPosition().x, -kLongestTravel, kLongestTravel);
    } else if (box.body->GetPosition().x != position.x) {
        box.body->SetTransform({position.x, 0}, 0);
    }
}

// Shortens a move to the free gap, plus the distance that the other box means to move ahead, plus
// the longest push. A box at 0 with its right side at 0.5 and a travel of 5 meets a wall at 3
// whose left side is -0.5: the gap is 3 - 0.5 - 0.5 = 2, so the travel becomes 2.3. Boxes behind
// the move are ignored, and an overlap counts as no gap.
void PhysicsWorld::BoundPush(Box& box) const {
    if (std::abs(box.travel) <= kLongestPush) return;
    const float direction = box.travel > 0 ? 1 : -1;
    for (const Box& other : mBoxes) {
        if (!other.body || &other == &box || !LayersTouch(box.layer, other.layer)) continue;
        const float offset = other.body->GetPosition().x - box.body->GetPosition().x;
        if (offset * direction <= 0) continue;
        const float gap = direction > 0 ? offset + other.left - box.right : box.left - other.right - offset;
        const float room = std::max(gap, 0.0f) + std::max(other.travel * direction, 0.0f) + kLongestPush;
        box.travel = direction * std::min(std::abs(box.travel), room);
    }
}

void PhysicsWorld::Simulate(float seconds) {
    if (!mWorld || mMovers.empty() || seconds <= 0) return;
    float longest = 0;
    for (const Box& box : mBoxes) longest = std::max(longest, std::abs(box.travel));

    // A longest travel of 2.3 takes 3 strides. The velocity is for the whole travel in `seconds`,
    // and each stride lasts a third of that.
    const int strides = std::max(1, static_cast<int>(std::ceil(longest / kLongestStride)));
    for (int stride = 0; stride < strides; ++stride) {
        for (const Box& box : mBoxes) {
            // Set anew for each stride, because resolving a collision changes the velocity.
            if (box.mover) box.body->SetLinearVelocity({box.travel / seconds, 0});
        }
        mWorld->Step(seconds / static_cast<float>(strides), kVelocityIterations, kPositionIterations);
    }
}

void PhysicsWorld::MoveNodes() {
    for (const Box& box : mBoxes) {
        if (!box.mover) continue;
        const float reached = box.body->GetPosition().x;
        const bool arrived = std::abs(reached - box.goal.x) < kTolerance;
        // Snapping to the goal keeps rounding errors out of the node's position. The y goes
        // straight to the goal, as it is not simulated.
        PlaceNode(box.mover->GetNode(), {arrived ? box.goal.x : reached, box.goal.y});
    }
    // Nothing stands in the way of a body without a solid box.
    for (RigidBody* mover : mMovers) {
        // SyncSolid has already taken the targets of bodies with a simulated box, so those are
        // skipped here.
        if (const auto target = std::exchange(mover->mTarget, std::nullopt)) PlaceNode(mover->GetNode(), *target);
    }
}

void PhysicsWorld::ReportTriggers() {
    if (std::ranges::none_of(mBoxes, [](const Box& box) { return box.collider->IsTrigger(); })) return;
    for (Box& box : mBoxes) box.bounds = box.collider->Bounds();

    // Listeners are called only after the search, since they may switch boxes on or off and so
    // change the list being walked. Two overlapping triggers each record the other, so both sides
    // are told.
    std::vector<std::pair<Ref<BoxCollider>, Ref<BoxCollider>>> begun;
    for (Box& box : mBoxes) {
        if (!box.collider->IsTrigger()) continue;
        const auto before = std::exchange(box.touching, {});
        for (const Box& other : mBoxes) {
            if (&other == &box || box.bounds.Intersection(other.bounds).IsEmpty()) continue;
            if (!MayTouch(*box.collider, *other.collider)) continue;
            box.touching.push_back(other.collider);
            if (!Holds(before, other.collider)) begun.emplace_back(box.collider, other.collider);
        }
    }

    for (const auto& pair : begun) {
        // An earlier listener may have switched either box off.
        const Box* box = Find(pair.first);
        if (!box || !Holds(box->touching, pair.second)) continue;
        for (const Ref<Component>& listener : pair.first->GetNode().Components()) {
            Guarded("trigger: ", [&] { listener->OnTriggerEnter(*pair.second); });
        }
    }
}

// The pointer leads into `mBoxes` and is valid only until a box is added or removed.
PhysicsWorld::Box* PhysicsWorld::Find(const BoxCollider* collider) {
    const auto found = std::ranges::find_if(mBoxes, [collider](const Box& box) { return box.collider == collider; });
    return found == mBoxes.end() ? nullptr : &*found;
}

void Physics::Step(float seconds) {
    PhysicsWorld::Instance().Step(seconds);
}

void Physics::Reset() {
    PhysicsWorld::Instance().Reset();
}

}  // namespace gf
