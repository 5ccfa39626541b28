/*
 * Holds at most one requested scene change and carries it out when the engine loop calls RunIfDue.
 * The new layout is loaded first, then the old top-level nodes are destroyed, and only then is the
 * layout instantiated. Nodes listed in gKept are passed over, until Reset empties that list and
 * clears the whole tree.
 */
#include "engine/scene/Scenes.h"

#include <optional>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneChange.h"
#include "engine/scene/Scheduler.h"

namespace gf {
namespace {

struct PendingLoad {
    std::string name;
    std::function<void()> completed;
    int framesToWait;
};

std::string gCurrentName;
std::optional<PendingLoad> gPending;
std::vector<Ref<Node>> gKept;

void DestroyUnkeptNodes() {
    for (Node* node : Scenes::Root().Children()) {
        if (std::ranges::find(gKept, node, &Ref<Node>::Get) == gKept.end()) node->Destroy();
    }
    // Run now rather than later, so that the old nodes are gone before Replace instantiates the
    // new ones.
    Scheduler::Get().RunDestruction();
}

void Replace(const PendingLoad& load) {
    // First, so that a missing or broken scene leaves the old one standing.
    const Ref<Node> layout = Assets::LoadTemplate("Scenes/" + load.name);
    if (!layout) throw AssetError("there is no scene " + load.name);
    DestroyUnkeptNodes();
    gCurrentName = load.name;
    // Behind the kept nodes, which may hold overlays.
    Instantiate(layout)->SetSiblingIndex(0);
    if (load.completed) load.completed();
}

}  // namespace

void Node::KeepAcrossScenes() {
    // DestroyUnkeptNodes compares only the root's own children, so a kept node must leave its
    // parent first.
    SetParent(nullptr, true);
    gKept.emplace_back(this);
}

void Scenes::Load(std::string name) {
    // A later request replaces a pending one, whose completed callback is then never called.
    gPending = PendingLoad{std::move(name), {}, 0};
}

void Scenes::LoadAsync(std::string name, std::function<void()> completed) {
    gPending = PendingLoad{std::move(name), std::move(completed), 1};
}

const std::string& Scenes::CurrentName() {
    return gCurrentName;
}

Node& Scenes::Root() {
    return Scheduler::Get().Root();
}

Ref<Node> Scenes::Find(std::string_view name) {
    Ref<Node> found;
    Root().Visit([&](Node& node) {
        if (!found && node.IsActiveInHierarchy() && node.Name() == name) found = &node;
    });
    return found;
}

std::vector<Ref<Node>> Scenes::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<Node>> found;
    Root().Visit([&](Node& node) {
        if (node.IsActiveInHierarchy() && node.Tag() == tag) found.emplace_back(&node);
    });
    return found;
}

bool SceneChange::RunIfDue() {
    // The count drops after the comparison: with 1, the first call returns false and leaves 0, and
    // the second call loads.
    if (!gPending || gPending->framesToWait-- > 0) return false;
    // Emptied before the load runs, so that a request made by the new scene or by completed stays
    // pending.
    const PendingLoad load = *std::exchange(gPending, std::nullopt);
    Guarded("loading a scene: ", [&load] { Replace(load); });
    return true;
}

void SceneChange::Reset() {
    // Must come first: a node still listed here would be spared each time, and the loop below
    // would not end.
    gKept.clear();
    // Taking leave may create nodes.
    while (Scenes::Root().ChildCount() > 0) DestroyUnkeptNodes();
    gPending.reset();
    gCurrentName.clear();
}

}  // namespace gf
