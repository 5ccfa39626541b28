#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace gf {

// Owns the tree and calls its components' hooks. Internal to the engine: Engine::Step gives the order.
class Scheduler {
public:
    enum Hook { kFixedUpdate, kUpdate, kAnimate, kLateUpdate, kArrange, kHookCount };

    static Scheduler& Get();

    Node& Root() { return *mRoot; }
    // The parent of all templates. It is never active, so nothing below it wakes.
    Node& Library() { return *mLibrary; }

    void Enlist(Component& woken);
    void RunStarts();
    void RunHook(Hook hook);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    RoutineId StartRoutine(Component& owner, Routine routine);
    // All of the owner's routines when `id` is 0.
    void StopRoutines(const Component& owner, RoutineId id);
    void RunRoutines(bool atEndOfFrame);

    void QueueDestruction(Node& node) { mDyingNodes.emplace_back(&node); }
    void QueueDestruction(Component& component) { mDyingComponents.emplace_back(&component); }
    void QueueDestructionAfter(Node& node, float seconds);
    void RunDestruction();

private:
    struct Subscriber {
        Ref<Component> component;
        int order;
    };
    struct RunningRoutine {
        RoutineId id;
        Ref<Component> owner;
        Routine routine;
        bool over = false;
    };
    struct Doom {
        Ref<Node> node;
        double time;
    };

    Scheduler();
    static void Advance(RunningRoutine& running, bool atEndOfFrame);
    static void Call(Hook hook, Component& component);
    static void TakeLeave(Component& component);
    std::vector<Ref<Component>> WokenComponents();

    std::unique_ptr<Node> mRoot, mLibrary;
    std::array<std::vector<Subscriber>, kHookCount> mSubscribers;
    bool mOrderChanged = false;
    std::vector<Ref<Component>> mUnstarted;
    std::vector<std::unique_ptr<RunningRoutine>> mRoutines;
    RoutineId mLastRoutineId = 0;
    std::vector<Doom> mDooms;
    std::vector<Ref<Node>> mDyingNodes;
    std::vector<Ref<Component>> mDyingComponents;
};

}  // namespace gf
