/*
 * Keeps the scene tree: who owns whom, which nodes are active, and how nodes and components are
 * found. Parents own their children, so moves go through Detach and AddChild, which also keep
 * mCatchersWithin right up to the root. Neither of these raises hooks; SyncActivity does so
 * afterwards, by comparing a node's own flag and its parent's state with mActiveInHierarchy.
 * Destroying only marks and queues, so a node stays in the tree until the end of the frame.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Strings.h"
#include "engine/scene/Scheduler.h"

namespace gf {

Ref<Node> Node::Create(std::string name, Node* parent) {
    Node& node = (parent ? *parent : Scheduler::Get().Root()).AddChild(std::unique_ptr<Node>(new Node));
    node.mData.name = std::move(name);
    node.SyncActivity();
    return &node;
}

Node::~Node() = default;

std::string Node::Path() const {
    return Parent() ? mParent->Path() + "/" + mData.name : mData.name;
}

void Node::SetActive(bool active) {
    if (std::exchange(mData.active, active) != active) SyncActivity();
}

// Every flag is settled before any hook runs, so that a hook sees the whole subtree in its new state.
void Node::SyncActivity() {
    std::vector<Ref<Component>> changed;
    CollectActivityChanges(changed);
    for (Component* component : changed) component->SyncState();
}

void Node::CollectActivityChanges(std::vector<Ref<Component>>& changed) {
    const bool active = mData.active && mParent->mActiveInHierarchy;
    // Below a node whose state is unchanged nothing can have changed, so the walk stops. Showing a
    // parent thus skips a child that is itself switched off, with all below it.
    if (std::exchange(mActiveInHierarchy, active) == active) return;
    for (const auto& component : mComponents) changed.emplace_back(component.get());
    for (const auto& child : mChildren) child->CollectActivityChanges(changed);
}

void Node::Destroy() {
    if (mDying) return;
    // The whole subtree is marked, so its components stop running at once; only the top is queued,
    // since it owns the rest.
    Visit([](Node& node) { node.mDying = true; });
    Scheduler::Get().QueueDestruction(*this);
}

void Node::DestroyAfter(float seconds) {
    Scheduler::Get().QueueDestructionAfter(*this, seconds);
}

void Node::DestroyChildren() {
    for (const auto& child : mChildren) child->Destroy();
}

// The tree's two roots are the engine's own business.
Ref<Node> Node::Parent() const {
    return mParent && mParent->mParent ? mParent : nullptr;
}

void Node::SetParent(Node* parent, bool keepWorldPlace) {
    Node& newParent = parent ? *parent : Scheduler::Get().Root();
    // This refuses the node itself as well; a loop would make the walks up the tree endless.
    if (newParent.IsWithin(*this)) throw std::logic_error("cannot put " + Path() + " inside itself");
    // Both are read before the move, because they depend on the old parent.
    const Affine place = ToWorld();
    const Vec3 position = WorldPosition();
    // It may be dying only as part of the old parent, which will no longer free it.
    if (mDying) Scheduler::Get().QueueDestruction(*this);
    newParent.AddChild(Detach());
    if (keepWorldPlace) {
        const Affine local = newParent.ToWorld().Inverse() * place;
        // Lengths lose the sign, so a mirrored result is put into the x scale. The angle is read
        // from the y axis, which the mirror leaves alone: a local.y of (-2, 0) gives a y scale of
        // 2 and atan2(2, 0), which is 90 degrees. Tilt about x and y is dropped, and its
        // foreshortening lives on as scale.
        const float mirror = local.Determinant() < 0 ? -1 : 1;
        mData.scale = {glm::length(local.x) * mirror, glm::length(local.y), mData.scale.z};
        mData.angles = {0, 0, glm::degrees(std::atan2(-local.y.x, local.y.y))};
        SetWorldPosition(position);
    }
    // mActiveInHierarchy still holds the state under the old parent, so hooks run only if the new
    // one changes it.
    SyncActivity();
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
    child->mParent = this;
    CountCatchers(child->mCatchersWithin);
    return *mChildren.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = mParent->mChildren.begin() + SiblingIndex();
    // Taken out before the erase, which would otherwise free the node. The caller must keep the
    // result, or the node is freed with it.
    std::unique_ptr<Node> self = std::move(*place);
    mParent->mChildren.erase(place);
    mParent->CountCatchers(-mCatchersWithin);
    mParent = nullptr;
    return self;
}

void Node::SetCatchesPointer(bool catches) {
    if (std::exchange(mData.catchesPointer, catches) != catches) CountCatchers(catches ? 1 : -1);
}

void Node::CountCatchers(int change) {
    for (Node* node = this; node && change != 0; node = node->mParent) node->mCatchersWithin += change;
}

bool Node::IsWithin(const Node& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (mParent && mParent->IsWithin(ancestorOrSelf));
}

Ref<Node> Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? mChildren[index].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(mChildren.size());
    for (const auto& child : mChildren) children.emplace_back(child.get());
    return children;
}

Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : mChildren) {
        if (child->mData.name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child.get();
        // Siblings may share a name: for "a/b", an "a" without a "b" is passed over and the next
        // "a" is tried.
        if (Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view name) const {
    for (const auto& child : mChildren) {
        if (child->mData.name == name) return child.get();
        // The search goes depth first, so a match under the first child is found before the second
        // child itself.
        if (Ref<Node> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

int Node::SiblingIndex() const {
    const auto& siblings = mParent->mChildren;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    Node& parent = *mParent;
    std::unique_ptr<Node> self = Detach();
    mParent = &parent;
    parent.CountCatchers(mCatchersWithin);
    // The index counts places after the removal: in A, B, C, moving A to 1 gives B, A, C.
    // MoveToFront passes 3 here, which is clamped to 2, the end.
    parent.mChildren.insert(parent.mChildren.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
}

void Node::MoveToFront() {
    SetSiblingIndex(mParent->ChildCount());
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    ++sComponentChanges;
    mPaintingKnown = false;
    component->mNode = this;
    Component& attached = *mComponents.emplace_back(std::move(component));
    // This comes last, since on an active node it runs Awake, which may look for this component or
    // attach others. The reference stays good then, because the vector holds pointers and the
    // object itself does not move.
    attached.SyncState();
    return attached;
}

std::vector<Ref<Component>> Node::Components() const {
    std::vector<Ref<Component>> components;
    for (const auto& component : mComponents) {
        if (!component->mDying) components.emplace_back(component.get());
    }
    return components;
}

Ref<Component> Node::GetComponent(std::string_view className) const {
    for (const Ref<Component>& component : Components()) {
        // Matches the exact class only, whereas the template GetComponent also accepts classes
        // derived from the one asked for.
        if (component->ClassName() == className) return component;
    }
    return nullptr;
}

void Node::Visit(const std::function<void(Node&)>& visitor) {
    visitor(*this);
    for (const auto& child : mChildren) child->Visit(visitor);
}

void Node::VisitComponents(const std::function<void(Component&)>& visitor) const {
    for (const auto& component : mComponents) visitor(*component);
    for (const auto& child : mChildren) child->VisitComponents(visitor);
}

const std::vector<Component*>& Node::PaintingComponents() const {
    // The answer is the cache itself, so a later call that refills it changes what an earlier
    // caller holds.
    if (mPaintingKnown) return mPainting;
    mPainting.clear();
    for (const auto& component : mComponents) {
        if (!component->IsIdlePainting()) mPainting.push_back(component.get());
    }
    mPaintingKnown = true;
    return mPainting;
}

Component* Node::FindOwn(Matcher matches) const {
    for (const auto& component : mComponents) {
        // While the whole node goes, its components can still find each other.
        if ((!component->mDying || mDying) && matches(*component)) return component.get();
    }
    return nullptr;
}

Component* Node::FindBelow(Matcher matches) const {
    if (Component* own = FindOwn(matches)) return own;
    for (const auto& child : mChildren) {
        if (Component* found = child->FindBelow(matches)) return found;
    }
    return nullptr;
}

Component* Node::FindAbove(Matcher matches) const {
    Component* own = FindOwn(matches);
    // Climbs by mParent rather than Parent(), so the roots that Parent() hides are searched too.
    return own || !mParent ? own : mParent->FindAbove(matches);
}

}  // namespace gf
