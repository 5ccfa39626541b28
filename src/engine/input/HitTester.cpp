/*
 * Finds the nodes under a screen point by walking the scene tree from the root, carrying the
 * transform, rectangle and depth down from parent to child. The hits are then ordered front to
 * back for HitList.
 */
#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace gf {

// Walks the tree in drawing order and notes what lies under one point.
class HitTester {
public:
    explicit HitTester(Vec2 screenPoint) : mPoint(screenPoint) {}

    std::vector<Ref<Node>> FrontToBack() {
        Walk(Scenes::Root(), Camera::WorldToScreenTransform(), {}, 0, false);
        std::ranges::reverse(mHits);
        // Reversing puts the node drawn last first, and the stable sort keeps that order among
        // equal depths. Lower depth is nearer: world hits at 5 and 2 come out as 2, 5.
        std::ranges::stable_sort(mHits, {}, &Hit::depth);
        std::vector<Ref<Node>> nodes;
        for (const Hit& hit : mHits) nodes.emplace_back(hit.node);
        return nodes;
    }

private:
    struct Hit {
        Node* node;
        float depth;
    };

    void Walk(Node& node, const Affine& parentToScreen, const Rect& parentRect, float z, bool isInterface) {
        if (!node.mData.active || node.mDying || node.mCatchersWithin == 0) return;
        for (const auto& component : node.mComponents) {
            // One running component that refuses the point rules out the node and everything below
            // it.
            if (component->IsRunning() && !component->AcceptsPoint(mPoint)) return;
        }
        // A canvas inside another canvas is placed like an ordinary child, because isInterface is
        // already set.
        const bool isCanvas = !isInterface && node.GetComponent<Canvas>();
        const Affine toScreen = isCanvas ? node.ToWorld() : parentToScreen * node.ToParent(parentRect);
        const Rect rect = node.LocalRect(parentRect);
        isInterface |= isCanvas;
        z += node.mData.position.z;
        // A transform with a zero determinant, as from a scale of 0, has no inverse to bring the
        // point into the node's space.
        if (node.mData.catchesPointer && toScreen.Determinant() != 0 &&
            rect.Contains(toScreen.Inverse().Apply(mPoint))) {
            // The lowest float sorts interface hits ahead of the world, whatever their z.
            mHits.push_back({&node, isInterface ? std::numeric_limits<float>::lowest() : z});
        }
        for (const auto& child : node.mChildren) Walk(*child, toScreen, rect, z, isInterface);
    }

    Vec2 mPoint;
    std::vector<Hit> mHits;
};

std::vector<Ref<Node>> Input::HitList(Vec2 screenPoint) {
    if (!Rect{{}, kScreenSize}.Contains(screenPoint)) return {};
    return HitTester(screenPoint).FrontToBack();
}

}  // namespace gf
