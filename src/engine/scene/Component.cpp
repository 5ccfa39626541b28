/*
 * Carries a component through waking, enabling, disabling and destruction, and gives it routines
 * and pointer listeners. Changes of state set a flag first and then call SyncState, which compares
 * the flags with what the hooks were last told and runs those that are due. The default per-frame
 * and painting hooks only leave a mark in mIdleHooks, which stays unset where a class overrides
 * the hook.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"

namespace gf {
namespace {

// Takes its arguments by value, because the coroutine keeps them in its own frame and outlives the
// call that started it.
Routine DelayedCall(float seconds, std::function<void()> action) {
    co_await WaitSeconds{seconds};
    action();
}

}  // namespace

Component::Component() = default;
Component::~Component() = default;

void Component::Describe(Fields&) {}

std::string Component::ClassName() const {
    return ShortTypeName(typeid(*this));
}

void Component::SetActive(bool active) {
    mNode->SetActive(active);
}

// The component must already be attached, since SyncState reads its node.
void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    SyncState();
}

bool Component::IsRunning() const {
    return mEnabled && !mDying && mNode->mActiveInHierarchy && !mNode->mDying;
}

void Component::DestroyComponent() {
    // Marked before SyncState, so OnDisable runs if the component was running; a second call, even
    // from OnDisable, ends here.
    if (std::exchange(mDying, true)) return;
    ++Node::sComponentChanges;
    Scheduler::Get().QueueDestruction(*this);
    SyncState();
}

RoutineId Component::StartRoutine(Routine routine) {
    return Scheduler::Get().StartRoutine(*this, std::move(routine));
}

RoutineId Component::CallAfter(float seconds, std::function<void()> action) {
    return StartRoutine(DelayedCall(seconds, std::move(action)));
}

void Component::StopRoutine(RoutineId id) {
    // StopRoutines takes 0 to mean all routines, so an id that was never assigned must not get
    // through.
    if (id != 0) Scheduler::Get().StopRoutines(*this, id);
}

void Component::StopAllRoutines() {
    Scheduler::Get().StopRoutines(*this, 0);
}

void Component::Listen(UiEvent event, std::function<void(const Pointer&)> listener) {
    mListeners.push_back({event, std::move(listener)});
}

bool Component::ListensFor(UiEvent event) const {
    return IsRunning() && std::ranges::find(mListeners, event, &Listener::event) != mListeners.end();
}

void Component::Receive(UiEvent event, const Pointer& pointer) {
    // Walks a copy, so that a listener may call Listen; the new one first hears the next event.
    for (const Listener& listener : std::vector(mListeners)) {
        if (listener.event == event) Guarded("pointer event: ", [&] { listener.call(pointer); });
    }
}

void Component::FixedUpdate() {
    mIdleHooks |= 1 << Scheduler::kFixedUpdate;
}
void Component::Update() {
    mIdleHooks |= 1 << Scheduler::kUpdate;
}
void Component::Animate() {
    mIdleHooks |= 1 << Scheduler::kAnimate;
}
void Component::LateUpdate() {
    mIdleHooks |= 1 << Scheduler::kLateUpdate;
}
void Component::Arrange() {
    mIdleHooks |= 1 << Scheduler::kArrange;
}

void Component::Draw(Painter& /*painter*/) {
    NoteIdlePainting(kIdleDraw);
}
void Component::Affect(Painter& /*painter*/) {
    NoteIdlePainting(kIdleAffect);
}

void Component::NoteIdlePainting(unsigned hook) {
    static_assert(kIdleDraw > 1u << Scheduler::kHookCount);
    // Only the first note of a bit makes the node rebuild its painting list; without this the list
    // would be rebuilt every frame.
    if (mIdleHooks & hook) return;
    mIdleHooks |= hook;
    mNode->mPaintingKnown = false;
}

Component* Component::FindSibling(bool (*matches)(Component&)) const {
    return mNode->FindOwn(matches);
}

void Component::SyncState() {
    const auto run = [this](void (Component::*hook)()) {
        try {
            (this->*hook)();
        } catch (const std::exception& error) {
            Log::Exception(fmt::format("{} on {}: ", ClassName(), mNode->Path()), error);
        }
    };
    // mEnabled is not asked, so a disabled component on an active node still wakes. mAwoken is set
    // first, so an Awake that throws or re-enters is not run again.
    if (!mAwoken && !mDying && mNode->mActiveInHierarchy) {
        mAwoken = true;
        Scheduler::Get().Enlist(*this);
        run(&Component::Awake);
    }
    if (mAwoken && IsRunning() != mWasRunning) {
        // Flipped before the hook runs, so that a nested call from the hook compares with the new
        // state. If Awake disabled the component, both sides are false and neither hook runs.
        mWasRunning = !mWasRunning;
        run(mWasRunning ? &Component::OnEnable : &Component::OnDisable);
    }
}

}  // namespace gf
