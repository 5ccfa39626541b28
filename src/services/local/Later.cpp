#include "services/local/Later.h"

#include "engine/scene/Node.h"

namespace gf {
namespace {

Routine RunNextFrame(std::function<void()> action) {
    co_await NextFrame{};
    action();
}

}  // namespace

void Later(std::function<void()> action) {
    static Ref<Component> runner;
    if (!runner) {
        runner = Node::Create("LocalServices")->AddComponent<Component>();
        runner->GetNode().KeepAcrossScenes();
    }
    runner->StartRoutine(RunNextFrame(std::move(action)));
}

}  // namespace gf
