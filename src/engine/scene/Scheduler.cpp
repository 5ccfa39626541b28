/*
 * Drives the life of components: waking enlists them, RunStarts starts them, RunHook calls their
 * hooks, and RunDestruction takes them away. Only started, running components receive those hooks.
 * Routines run beside this, advancing while their owner's node is active. Hooks may wake, start or
 * destroy things in the middle of a pass, so loops go by index, removals are put off until after
 * the loop, and entries hold a Ref that is tested for null before use.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace gf {
namespace {

// Like Guarded, but names the component, and only when something has gone wrong.
template <typename Action>
void RunFor(Component& component, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        // The exception ends here, so one failing component does not keep the others from their
        // turn.
        Log::Exception(fmt::format("{} on {}: ", component.ClassName(), component.GetNode().Path()), error);
    }
}

}  // namespace

Scheduler::Scheduler() : mRoot(new Node), mLibrary(new Node) {
    mRoot->mActiveInHierarchy = true;
}

// Never destroyed: Engine::Reset takes the tree down in order, while the rest of the program still stands.
Scheduler& Scheduler::Get() {
    static Scheduler& scheduler = *new Scheduler;
    return scheduler;
}

void Scheduler::Enlist(Component& woken) {
    const int order = woken.UpdateOrder();
    // Enlisted for every hook at first; RunHook later drops the ones that mIdleHooks marks.
    for (std::vector<Subscriber>& subscribers : mSubscribers) subscribers.push_back({&woken, order});
    mOrderChanged = true;
    mUnstarted.emplace_back(&woken);
}

void Scheduler::RunStarts() {
    // By index: a start may wake more components, and those start in this pass too.
    for (size_t i = 0; i < mUnstarted.size(); ++i) {
        Component* component = mUnstarted[i];
        // One that is not running now stays in the list and is tried again in the next pass.
        if (!component || !component->IsRunning()) continue;
        // Set before the call, so that a Start that throws is not repeated.
        component->mStarted = true;
        RunFor(*component, [component] { component->Start(); });
    }
    std::erase_if(mUnstarted, [](const Ref<Component>& component) { return !component || component->mStarted; });
}

void Scheduler::Call(Hook hook, Component& component) {
    switch (hook) {
        case kFixedUpdate: return component.FixedUpdate();
        case kUpdate: return component.Update();
        case kAnimate: return component.Animate();
        case kLateUpdate: return component.LateUpdate();
        case kArrange: return component.Arrange();
        case kHookCount: return;
    }
}

void Scheduler::RunHook(Hook hook) {
    std::vector<Subscriber>& subscribers = mSubscribers[hook];
    if (hook == kUpdate && std::exchange(mOrderChanged, false)) {
        // Stable, so that components of equal order keep the order in which they woke.
        std::ranges::stable_sort(subscribers, {}, &Subscriber::order);
    }
    bool anyLeft = false;
    // The count is fixed beforehand, so components enlisted during the pass wait for the next one.
    for (size_t i = 0, count = subscribers.size(); i < count; ++i) {
        Component* component = subscribers[i].component;
        if (component && component->mStarted && component->IsRunning()) {
            RunFor(*component, [&] { Call(hook, *component); });
        }
        // Each hook has its own bit: an mIdleHooks of 4 gives 4 >> 2 & 1 = 1, which ends the
        // subscription to kAnimate (2) alone. The entry is only nulled here, to keep the indices
        // steady.
        if (!component || (component->mIdleHooks >> hook & 1)) {
            subscribers[i].component = nullptr;
            anyLeft = true;
        }
    }
    if (anyLeft) std::erase_if(subscribers, [](const Subscriber& subscriber) { return !subscriber.component; });
}

std::vector<Ref<Component>> Scheduler::WokenComponents() {
    std::vector<Ref<Component>> components = mRoot->GetComponentsInChildren<Component>();
    std::erase_if(components, [](const Ref<Component>& component) { return !component->mAwoken; });
    return components;
}

void Scheduler::NotifyFocus(bool focused) {
    for (Component* component : WokenComponents()) RunFor(*component, [&] { component->OnFocus(focused); });
}

void Scheduler::NotifyQuit() {
    for (Component* component : WokenComponents()) RunFor(*component, [&] { component->OnQuit(); });
}

RoutineId Scheduler::StartRoutine(Component& owner, Routine routine) {
    // Each routine has its own allocation, so this reference holds even if the routine starts
    // others and the vector grows. Ids begin at 1, which leaves 0 to mean all in StopRoutines.
    RunningRoutine& running = *mRoutines.emplace_back(
        std::make_unique<RunningRoutine>(RunningRoutine{++mLastRoutineId, &owner, std::move(routine)}));
    // Runs to the first wait before returning, so the routine may already be over when the caller
    // gets its id.
    Advance(running, false);
    return running.id;
}

void Scheduler::StopRoutines(const Component& owner, RoutineId id) {
    for (const auto& running : mRoutines) {
        // Only marked, because a routine may stop itself, and a coroutine must not be destroyed
        // while it runs. RunDestruction erases it.
        if (running->owner.Get() == &owner && (id == 0 || running->id == id)) running->over = true;
    }
}

void Scheduler::Advance(RunningRoutine& running, bool atEndOfFrame) {
    // True beforehand, so that a routine that throws, and so skips the assignment, counts as
    // ended.
    bool ended = true;
    RunFor(*running.owner, [&] { ended = running.routine.Advance(atEndOfFrame); });
    // Or-ed in, so as not to undo a StopRoutines called from within the routine.
    running.over |= ended;
}

void Scheduler::RunRoutines(bool atEndOfFrame) {
    for (size_t i = 0, count = mRoutines.size(); i < count; ++i) {
        RunningRoutine& running = *mRoutines[i];
        const Component* owner = running.owner;
        if (running.over || !owner || owner->mDying) continue;
        if (owner->mNode->mActiveInHierarchy && !owner->mNode->mDying) Advance(running, atEndOfFrame);
    }
}

void Scheduler::QueueDestructionAfter(Node& node, float seconds) {
    mDooms.push_back({&node, Time::Elapsed() + seconds});
}

void Scheduler::TakeLeave(Component& component) {
    component.mDying = true;
    component.SyncState();
    // The exchange limits OnDestroy to one call, even if both the component and its node are
    // queued, and a component that never woke gets none.
    if (std::exchange(component.mAwoken, false)) RunFor(component, [&] { component.OnDestroy(); });
}

void Scheduler::RunDestruction() {
    // A timed entry goes once its node is freed or dying, whether or not its time has come.
    std::erase_if(mDooms, [](const Doom& doom) {
        if (doom.node && doom.time <= Time::Elapsed()) doom.node->Destroy();
        return !doom.node || doom.node->IsDying();
    });
    // Everyone takes leave before anyone is freed, and leaving may doom more.
    for (size_t nodes = 0, components = 0; nodes < mDyingNodes.size() || components < mDyingComponents.size();) {
        if (components < mDyingComponents.size()) {
            if (Component* component = mDyingComponents[components++]) TakeLeave(*component);
        } else if (const Node* node = mDyingNodes[nodes++]) {
            for (Component* component : node->GetComponentsInChildren<Component>()) TakeLeave(*component);
        }
    }
    // Before the owners are freed, since locals in a coroutine's frame may still use them as they
    // are destroyed.
    std::erase_if(mRoutines,
                  [](const auto& running) { return running->over || !running->owner || running->owner->mDying; });
    // The queue is emptied before anything is freed, so whatever a destructor queues is left for
    // the next call.
    for (const Ref<Component>& component : std::exchange(mDyingComponents, {})) {
        if (!component) continue;
        Node& node = *component->mNode;
        std::erase_if(node.mComponents, [gone = component.Get()](auto& own) { return own.get() == gone; });
        node.mPaintingKnown = false;
    }
    for (const Ref<Node>& node : std::exchange(mDyingNodes, {})) {
        if (node && node->mDying) node->Detach();
    }
}

}  // namespace gf
