#pragma once

#include "engine/scene/Scenes.h"
#include "framework/FrameworkModule.h"
#include "framework/core/ResourceManager.h"
#include "support/EngineTest.h"

namespace gf {

class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() {
        RegisterFrameworkModule();
        ResourceManager::Instance() = {};
    }

    // An uncovered scene kit with `content` as the scene's own interface, one frame old.
    static void BuildScene(const std::string& content = {}) {
        Build(R"(<SceneKit covered="false">)" + content + "</SceneKit>");
        StepFrames();
    }

    // Active or not.
    static Ref<Node> Named(std::string_view name) { return Scenes::Root().FindDescendant(name); }
    template <typename T>
    static Ref<T> Named(std::string_view name) {
        return Named(name)->GetComponent<T>();
    }
    static bool IsShown(std::string_view name) { return Named(name) && Named(name)->IsActiveInHierarchy(); }
};

}  // namespace gf
