#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "playtest/Driver.h"

namespace gf {
namespace {

bool OnlyShows(const Component& component) {
    static const std::set<std::string> kClasses{"Canvas",      "Camera", "Animator",   "Toggle",
                                                "ToggleGroup", "Clip",   "ScrollView", "Row",
                                                "Column",      "Grid",   "Floating",   "OpacityGroup"};
    return dynamic_cast<const Graphic*>(&component) || kClasses.contains(component.ClassName());
}

// The layout below a node that is not active yet, so that the game's classes can be taken out before they wake.
void Stage(const std::string& path, Node& stage) {
    const Ref<Node> layout = Assets::LoadTemplate(path);
    if (!layout) throw PlaytestFailure("there is no " + path);
    const bool isWorld = layout->GetComponentInChildren<Canvas>() || layout->GetComponentInChildren<SpriteRenderer>() ||
                         (path.starts_with("Prefab/") && !path.starts_with("Prefab/CockUI"));
    if (!isWorld) stage.AddComponent<Canvas>();
    const Ref<Node> copy = Instantiate(layout, &stage);
    for (Component* component : copy->GetComponentsInChildren<Component>()) {
        if (!OnlyShows(*component)) component->DestroyComponent();
    }
    copy->SetActive(true);
}

bool View(const ToolArguments& arguments, ToolReport& report) {
    Driver driver(arguments);
    driver.StartEmpty();
    std::vector<Bitmap> pictures;
    for (const std::string& path : arguments.words) {
        const Ref<Node> stage = Node::Create("Stage");
        stage->SetActive(false);
        Stage(path, *stage);
        stage->SetActive(true);
        driver.Wait(std::stof(arguments.options.at("after")));
        pictures.push_back(driver.GetWindow().Capture());
        stage->Destroy();
        driver.Step();
        ++report["layouts"];
    }
    Bitmap::Sheet(pictures, 4).SavePng(arguments.options.at("out"));
    return true;
}

const ToolCommand kView("view", "Draw each LAYOUT or picture as it is written",
                        {{"out", "view.png", "The sheet to write"},
                         {"after", "0.1", "Seconds of animation to let pass"}},
                        View);

}  // namespace
}  // namespace gf
