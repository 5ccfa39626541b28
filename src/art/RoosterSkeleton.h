#pragma once

#include <string_view>
#include <vector>

#include "art/RoosterLook.h"

// How parts are put together. Points are on the canvas that parts are drawn on: 512 pixels square, y down.
namespace gf {

// The point of the ground that the bird stands over.
inline constexpr Vec2 kRoosterGround{250, 486};

// What a layer grows from, and so which of the build's factors move and scale it.
enum class RoosterBone { Ground, Leg, Trunk, Head, Tail };

// A place for one drawing: the group `id + suffix` of "Rooster/<file>".
struct RoosterSlot {
    // The key under which a species names the id. Without one, `suffix` is the whole id.
    std::string_view key;
    std::string_view file;
    std::string_view suffix = {};
};

// One node of the rig, which clips turn and scale about its pivot. Without slots it only carries its children.
struct RoosterLayer {
    std::string_view name;
    std::string_view parent;
    RoosterBone bone;
    Vec2 pivot;
    // How far from the pivot any of its parts reaches; the picture is cut to that.
    Vec2 reach{0, 0};
    std::vector<RoosterSlot> slots = {};
    // A limb on the far side is the near one's drawing, moved by this and in shade.
    Vec2 farShift{0, 0};
    // Only clips show it; it is left out of a still picture.
    bool isHidden = false;

    // The SVG groups that this species shows here, as "file#id", back to front.
    std::vector<std::string> Drawings(const RoosterLook& look) const;
};

// Back to front.
const std::vector<RoosterLayer>& RoosterLayers();
bool IsRoosterSlot(std::string_view key);

// Takes the points of a layer from where they are drawn to where they are on a bird of this build.
Affine PlaceRoosterLayer(const RoosterLayer& layer, const RoosterBuild& build);

}  // namespace gf
