#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

// The current scene, and changing it. A scene is the layout "Scenes/<name>".
namespace gf::Scenes {

// Replaces the scene at the end of this frame. The old one is destroyed before the new one wakes.
void Load(std::string name);
// The same one frame later, so that a cover can be drawn first. `completed` runs once the new scene has woken.
void LoadAsync(std::string name, std::function<void()> completed = {});
const std::string& CurrentName();

// The parent of every top-level node, those kept across scenes included.
Node& Root();

// These find active nodes only.
Ref<Node> Find(std::string_view name);
std::vector<Ref<Node>> FindAllWithTag(std::string_view tag);

template <typename T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> found = Root().GetComponentsInChildren<T>();
    std::erase_if(found, [](const Ref<T>& component) { return !component->GetNode().IsActiveInHierarchy(); });
    return found;
}

}  // namespace gf::Scenes
