#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class b2Body;
class b2ContactFilter;
class b2World;

namespace gf {

class BoxCollider;
class RigidBody;

// The boxes and bodies that are switched on, in the order in which they were, and the simulation of the solid ones.
class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    void Add(BoxCollider& collider);
    void Remove(BoxCollider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    // The body's next step starts from wherever its node then is.
    void ForgetPlace(RigidBody& body);

    void Step(float seconds);
    void Reset();

private:
    struct Box {
        Ref<BoxCollider> collider;
        // What a trigger overlapped after the last step.
        std::vector<Ref<BoxCollider>> touching;
        Rect bounds;

        // The rest is for solid boxes. A wall has no mover.
        b2Body* body = nullptr;
        Ref<RigidBody> mover;
        // The sides, from the node's position.
        float left = 0, right = 0;
        std::string layer;
        // Where the node wants to be, and how far the step tries to take it.
        Vec2 goal;
        float travel = 0;
    };

    PhysicsWorld();
    ~PhysicsWorld();

    void DropBody(Box& box);
    void SyncSolid(Box& box);
    void BoundPush(Box& box) const;
    void Simulate(float seconds);
    void MoveNodes();
    void ReportTriggers();
    Box* Find(const BoxCollider* collider);

    std::vector<Box> mBoxes;
    std::vector<Ref<RigidBody>> mMovers;
    std::unique_ptr<b2ContactFilter> mFilter;
    std::unique_ptr<b2World> mWorld;
};

}  // namespace gf
