#pragma once

#include "engine/core/Strings.h"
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
        EmptyTheHigherLayers();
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

private:
    // The layers that the scene kit takes in with <Use> have their classes in higher folders.
    static void EmptyTheHigherLayers() {
        constexpr std::string_view kAttribute = "template=\"";
        const std::string kit = Assets::Read(AssetKind::Xml, "Kit/SceneKit").value();
        for (std::string_view word : Strings::Words(kit)) {
            if (!word.starts_with(kAttribute)) continue;
            word.remove_prefix(kAttribute.size());
            Assets::AddText(AssetKind::Xml, word.substr(0, word.find('"')), "<Node/>");
        }
    }
};

}  // namespace gf
