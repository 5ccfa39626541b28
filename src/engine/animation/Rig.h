#pragma once

#include <memory>
#include <vector>

#include "engine/animation/ClipSet.h"
#include "engine/core/Object.h"

namespace gf {
class Graphic;
class Image;
class Node;
class OpacityGroup;
}  // namespace gf

namespace gf::anim {

// The channels of a clip set, tied to the nodes of one tree.
//
// The rest pose is not taken once and for all: whatever other code writes into a channel becomes its new rest value.
// An animated node can therefore be placed, mirrored or tinted at any time.
class Rig {
public:
    Rig(std::shared_ptr<const ClipSet> set, Node& root);

    // Looks for the nodes again.
    void Bind(Node& root);
    // The names of the nodes that are missing, or that lack the component which a channel needs.
    std::vector<std::string> Unbound() const;

    // Shows the clip at `time`. Until `weight` reaches 1, the pose from before the last Restart shows through.
    void Pose(const Clip& clip, float time, float weight);
    // Begins a change of clip: the present pose is what the next one blends from.
    void Restart();

private:
    struct Binding {
        Property property;
        Ref<Node> node;
        Ref<OpacityGroup> group;
        Ref<Graphic> graphic;
        Ref<Image> image;

        float rest = 0, written = 0;
        Sprite restSprite, writtenSprite;
        // In the terms of the keys: an offset, a factor or the value itself.
        float shown = 0, blendFrom = 0;
        // Away from rest, as far as the rig knows.
        bool driven = false;
        bool keyed = false;

        bool IsBound() const;
        float Read() const;
        void Write(float value) const;
        float Neutral() const;
        void NoticeOutsideChange();
        void Show(float value, float weight);
        void ShowSprite(const Sprite* sprite);
    };

    void Drive(Binding& binding, const Curve& curve, float time, float weight);
    static void Release(Binding& binding, float weight);

    std::shared_ptr<const ClipSet> mSet;
    // One for each channel.
    std::vector<Binding> mBindings;
    bool mHasUnreleased = false;
};

}  // namespace gf::anim
