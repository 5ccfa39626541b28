#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace gf {

// One element of the scene tree: a transform, a rectangle, ordered children and components.
//
// Under a Canvas a node is interface: its world units are pixels of the virtual screen and it is drawn in tree order.
// Anywhere else it is in the world: the camera maps its units, and a smaller z is drawn in front. y points up in both.
class Node final : public Object {
public:
    // A new, active node; at the top of the current scene when there is no parent.
    static Ref<Node> Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    const std::string& Name() const { return mData.name; }
    void SetName(std::string name) { mData.name = std::move(name); }
    const std::string& Tag() const { return mData.tag; }
    void SetTag(std::string tag) { mData.tag = std::move(tag); }
    // Colliders touch only across different layers.
    const std::string& Layer() const { return mData.layer; }
    void SetLayer(std::string layer) { mData.layer = std::move(layer); }
    // The names from the top of the scene down, for messages.
    std::string Path() const;

    // Life.

    bool IsActive() const { return mData.active; }
    bool IsActiveInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);
    // Frees the node and all below it at the end of the frame. Until then it is still a child, but takes no more
    // input or updates and has no place in an automatic layout.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    bool IsDying() const { return mDying; }
    // Moves the node to the top of the tree, where scene changes leave it alone.
    void KeepAcrossScenes();

    // Tree.

    // Empty at the top of the scene.
    Ref<Node> Parent() const;
    // Becomes the last child, keeping its anchored position unless `keepWorldPlace`. Null is the top of the scene.
    void SetParent(Node* parent, bool keepWorldPlace = false);
    bool IsWithin(const Node& ancestorOrSelf) const;
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    // Empty when out of range.
    Ref<Node> Child(int index) const;
    // A copy, so the tree may change during the walk.
    std::vector<Ref<Node>> Children() const;
    // By names joined with "/".
    Ref<Node> Find(std::string_view path) const;
    // The first node of that name at any depth below this one.
    Ref<Node> FindDescendant(std::string_view name) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // The last sibling is drawn on top.
    void MoveToFront();

    // Transform. The Vec2 setters keep z. Angles are degrees, counter-clockwise; turning about x or y foreshortens.

    // Of this node's pivot, from the parent's pivot.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, mData.position.z)); }
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);
    void SetWorldPosition(Vec2 position) { SetWorldPosition(Vec3(position, WorldPosition().z)); }
    Vec3 LocalScale() const { return mData.scale; }
    void SetLocalScale(Vec3 scale) { mData.scale = scale; }
    void SetLocalScale(float uniform) { mData.scale = Vec3(uniform); }
    Vec3 EulerAngles() const { return mData.angles; }
    void SetEulerAngles(Vec3 angles) { mData.angles = angles; }
    float Rotation() const { return mData.angles.z; }
    void SetRotation(float degrees) { mData.angles.z = degrees; }

    Affine ToParent() const { return ToParent(ParentRect()); }
    Affine ToWorld() const;
    Vec2 LocalToWorld(Vec2 point) const { return ToWorld().Apply(point); }
    Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse().Apply(point); }
    // Through the camera, unless the node is interface.
    Affine ToScreen() const;
    Vec2 ScreenPosition() const { return ToScreen().origin; }
    Vec2 ScreenToLocal(Vec2 point) const { return ToScreen().Inverse().Apply(point); }
    Rect ScreenRect() const { return ToScreen().Apply(LocalRect()); }
    bool IsInterface() const;

    // Rectangle. Anchors are fractions of the parent's rectangle; apart, they stretch the node with it.

    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return mData.pivot; }
    void SetPivot(Vec2 pivot) { mData.pivot = pivot; }
    // Of the pivot, from the anchors.
    Vec2 AnchoredPosition() const { return mData.position; }
    void SetAnchoredPosition(Vec2 position) { mData.position = Vec3(position, mData.position.z); }
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    // The corners, from their anchors.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);
    // Around the pivot.
    Rect LocalRect() const { return LocalRect(ParentRect()); }

    // Whether the rectangle catches the pointer. Off unless the layout says `hit="true"` or a control needs it.
    bool CatchesPointer() const { return mData.catchesPointer; }
    void SetCatchesPointer(bool catches);

    // Components. Searches go in tree order, begin with this node and include inactive nodes.

    template <typename T>
    Ref<T> AddComponent() {
        return &static_cast<T&>(Attach(std::make_unique<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component);
    std::vector<Ref<Component>> Components() const;
    Ref<Component> GetComponent(std::string_view className) const;
    template <typename T>
    Ref<T> GetComponent() const {
        return dynamic_cast<T*>(FindOwn(&Is<T>));
    }
    template <typename T>
    Ref<T> GetComponentInChildren() const {
        return dynamic_cast<T*>(FindBelow(&Is<T>));
    }
    template <typename T>
    Ref<T> GetComponentInParent() const {
        return dynamic_cast<T*>(FindAbove(&Is<T>));
    }
    template <typename T>
    std::vector<Ref<T>> GetComponentsInChildren() const {
        std::vector<Ref<T>> found;
        VisitComponents([&found](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) found.push_back(match);
        });
        return found;
    }
    // Goes up whenever a component is added to any node or put out, so that what keeps the answers of GetComponent
    // from one frame to the next knows when to ask again.
    static uint64_t ComponentChanges() { return sComponentChanges; }
    // This node and all below it, in tree order. The visitor must leave the tree's shape alone.
    void Visit(const std::function<void(Node&)>& visitor);
    void VisitComponents(const std::function<void(Component&)>& visitor) const;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // A node that is not drawn goes on living, but neither it nor anything below it is drawn: for what lies wholly
    // behind something opaque, whose pictures need not be made.
    void SetDrawn(bool drawn) { mDrawn = drawn; }

    // Seams for the tests: nothing in the game calls these.
    bool IsDrawn() const { return mDrawn; }

private:
    friend class Cloner;
    friend class Component;
    friend class HitTester;
    friend class Renderer;
    friend class Scheduler;

    using Matcher = bool (*)(Component&);
    template <typename T>
    static bool Is(Component& component) {
        return dynamic_cast<T*>(&component) != nullptr;
    }

    // Everything that a copy of the node takes over.
    struct Data {
        std::string name, tag, layer;
        Vec3 position, angles, scale{1, 1, 1};
        Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
        Vec2 sizeBeyondAnchors;
        bool active = true;
        bool catchesPointer = false;
    };

    Node() = default;
    Node& AddChild(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void SyncActivity();
    void CollectActivityChanges(std::vector<Ref<Component>>& changed);
    Rect ParentRect() const;
    Rect LocalRect(const Rect& parentRect) const;
    Vec2 AnchorPoint(const Rect& parentRect) const;
    Affine ToParent(const Rect& parentRect) const { return ToParent(parentRect, mData.scale); }
    // As though the node had that scale.
    Affine ToParent(const Rect& parentRect, Vec2 scale) const;
    // Adds to the count of catchers within this node and each above it.
    void CountCatchers(int change);
    Component* FindOwn(Matcher matches) const;
    // Its components that draw or affect what is drawn, in order: all of them until each has shown otherwise.
    const std::vector<Component*>& PaintingComponents() const;
    Component* FindBelow(Matcher matches) const;
    Component* FindAbove(Matcher matches) const;

    static inline uint64_t sComponentChanges = 0;

    Data mData;
    Node* mParent = nullptr;
    std::vector<std::unique_ptr<Node>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    // What PaintingComponents answers, found again once a component comes or goes or turns out to paint nothing.
    mutable std::vector<Component*> mPainting;
    mutable bool mPaintingKnown = false;
    // Of this node and all below it, how many catch the pointer: a hit test passes over a subtree without any.
    int mCatchersWithin = 0;
    bool mActiveInHierarchy = false;
    bool mDrawn = true;
    bool mDying = false;
};

// Copies a template, or any other node, with all below it. References that point inside the original point inside the
// copy. The copy keeps the original's active flag and wakes before the call returns.
Ref<Node> Instantiate(const Node& original, Node* parent = nullptr);

template <typename T>
auto Instantiate(const Ref<T>& original, Node* parent = nullptr) {
    if constexpr (std::is_same_v<T, Node>) {
        return Instantiate(*original, parent);
    } else {
        return Instantiate(original->GetNode(), parent)->template GetComponent<T>();
    }
}

}  // namespace gf
