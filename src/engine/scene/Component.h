#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/UiEvent.h"
#include "engine/scene/Routine.h"

namespace gf {

class BoxCollider;
class Fields;
class Node;
class Painter;

using RoutineId = int;  // Never 0.

// Behaviour attached to a node, which owns it. Override the hooks that you need.
class Component : public Object {
public:
    Component();
    ~Component() override;

    // Lists the fields that a layout sets and the handlers that it calls. An override calls its base's first.
    // Copying a template copies these fields and nothing else.
    virtual void Describe(Fields& fields);

    std::string ClassName() const;
    Node& GetNode() const { return *mNode; }
    // Shows or hides the whole node.
    void SetActive(bool active);
    // The first component of that class on the same node.
    template <typename T>
    Ref<T> GetComponent() const {
        return dynamic_cast<T*>(FindSibling([](Component& other) { return dynamic_cast<T*>(&other) != nullptr; }));
    }

    // A disabled component gets no updates and no pointer events and draws nothing; its routines run on.
    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an active node, and not being destroyed.
    bool IsRunning() const;

    // Removes this component alone: it is switched off at once and freed at the end of the frame.
    void DestroyComponent();

    // Runs the routine up to its first wait at once.
    RoutineId StartRoutine(Routine routine);
    // Calls `action` after `seconds` of scaled time, unless it is stopped first.
    RoutineId CallAfter(float seconds, std::function<void()> action);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Subscribes to a pointer event. An event goes to the hit node or its nearest ancestor that listens for it.
    void Listen(UiEvent event, std::function<void(const Pointer&)> listener);
    bool ListensFor(UiEvent event) const;
    void Receive(UiEvent event, const Pointer& pointer);
    // Answering false lets a pointer at this screen point pass through the node and all below it.
    virtual bool AcceptsPoint(Vec2) const { return true; }

    // A trigger box on this node has begun to overlap `other`.
    virtual void OnTriggerEnter(BoxCollider& /*other*/) {}

protected:
    // Once, inside the call that creates the node or first makes it active. Layout fields are set by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, after the creating call has returned and before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    // Only if Awake has run. Everything destroyed in the same frame is still readable.
    virtual void OnDestroy() {}
    // The window gained or lost the focus; the game is about to end.
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    // Lower numbers update first; equal ones in the order of waking.
    virtual int UpdateOrder() const { return 0; }

private:
    friend class Node;
    friend class Scheduler;
    friend class Renderer;

    // The per-frame hooks, in the order of a frame. Each of these defaults takes the component off that hook's list,
    // so that idle components cost nothing; they are private so that no override calls them.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void Animate();
    virtual void LateUpdate();
    virtual void Arrange();
    // Adds this node's own picture; its children are drawn over it. Like the hooks, the defaults of these two note
    // that the component has nothing to do in them, and one that does neither is left out of the walk of the scene.
    virtual void Draw(Painter&);
    // Runs before Draw and holds for the node's children too: opacity, clipping.
    virtual void Affect(Painter&);

    // Bits of mIdleHooks above those of the scheduler's hooks.
    static constexpr unsigned kIdleDraw = 1u << 8, kIdleAffect = 1u << 9;
    void NoteIdlePainting(unsigned hook);
    bool IsIdlePainting() const { return (mIdleHooks & (kIdleDraw | kIdleAffect)) == (kIdleDraw | kIdleAffect); }

    Component* FindSibling(bool (*matches)(Component&)) const;
    // Raises Awake, OnEnable and OnDisable as the node's and the component's own state require.
    void SyncState();

    struct Listener {
        UiEvent event;
        std::function<void(const Pointer&)> call;
    };

    Node* mNode = nullptr;
    std::vector<Listener> mListeners;
    unsigned mIdleHooks = 0;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mStarted = false;
    bool mWasRunning = false;
    bool mDying = false;
};

}  // namespace gf
