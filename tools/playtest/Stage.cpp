/*
 * Copies a layout template under an inactive stage node, strips the components that do more than
 * show, and only then switches the stage on.
 */
#include "playtest/Stage.h"

#include <set>

#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "playtest/Tool.h"

namespace gf {
namespace {

bool OnlyShows(const Component& component) {
    static const std::set<std::string> kClasses{"Canvas",      "Camera", "Animator",   "Toggle",
                                                "ToggleGroup", "Clip",   "ScrollView", "Row",
                                                "Column",      "Grid",   "Floating",   "OpacityGroup"};
    // Graphics pass by type, derived ones too; the rest pass by exact class name, so a class
    // missing from the list is stripped.
    return dynamic_cast<const Graphic*>(&component) || kClasses.contains(component.ClassName());
}

}  // namespace

Ref<Node> StageLayout(const std::string& path) {
    const Ref<Node> layout = Assets::LoadTemplate(path);
    if (!layout) throw PlaytestFailure("there is no " + path);
    // What counts as world gets no canvas added: Prefab/Cock is world by its path, Prefab/CockUI
    // only if it holds a canvas or a sprite.
    const bool isWorld = layout->GetComponentInChildren<Canvas>() || layout->GetComponentInChildren<SpriteRenderer>() ||
                         (path.starts_with("Prefab/") && !path.starts_with("Prefab/CockUI"));
    // Not active yet, so that the game's classes can be taken out before they wake.
    const Ref<Node> stage = Node::Create("Stage");
    stage->SetActive(false);
    if (!isWorld) stage->AddComponent<Canvas>();
    const Ref<Node> copy = Instantiate(layout, stage);
    for (Component* component : copy->GetComponentsInChildren<Component>()) {
        if (!OnlyShows(*component)) component->DestroyComponent();
    }
    copy->SetActive(true);
    stage->SetActive(true);
    return stage;
}

}  // namespace gf
