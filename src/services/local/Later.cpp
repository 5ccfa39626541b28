/*
 * Defers actions to the next frame or the end of this one, using routines on a single node kept
 * across scenes.
 */
#include "services/local/Later.h"

#include "engine/scene/Node.h"

namespace gf {
namespace {

Routine RunNextFrame(std::function<void()> action) {
    co_await NextFrame{};
    action();
}

Routine RunAtEndOfFrame(std::function<void()> action) {
    co_await EndOfFrame{};
    action();
}

Component& Runner() {
    static Ref<Component> runner;
    // Created on first use, and again if the reference has become empty.
    if (!runner) {
        runner = Node::Create("LocalServices")->AddComponent<Component>();
        runner->GetNode().KeepAcrossScenes();
    }
    return *runner;
}

}  // namespace

void Later(std::function<void()> action) {
    Runner().StartRoutine(RunNextFrame(std::move(action)));
}

void AtEndOfFrame(std::function<void()> action) {
    Runner().StartRoutine(RunAtEndOfFrame(std::move(action)));
}

}  // namespace gf
