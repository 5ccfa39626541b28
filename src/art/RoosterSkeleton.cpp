/*
 * Holds the rig of a bird as one shared table of layers and works out where each layer lies on a
 * bird of given proportions. A layer names its bone, and the bones build on each other: leg length
 * moves the hip, the hip carries the trunk, and the trunk carries the joints of the head and the
 * tail. The bird's overall size is applied last, about the ground point, so the feet stay put.
 * Drawings then turns a layer's slots into group names for one species.
 */
#include "art/RoosterSkeleton.h"

#include <fmt/core.h>

namespace gf {
namespace {

constexpr Vec2 kHip{226, 380};
constexpr Vec2 kBelly{250, 400};
constexpr Vec2 kChest{250, 330};
constexpr Vec2 kShoulder{232, 290};
constexpr Vec2 kNeck{200, 262};
constexpr Vec2 kRump{340, 296};
constexpr Vec2 kGape{134, 182};
constexpr Vec2 kEye{176, 154};
constexpr Vec2 kEyeReach{70, 56};

Affine Move(Vec2 by) {
    return {.origin = by};
}

// Scales about `joint` and carries the joint to `to`.
Affine Attach(Vec2 joint, Vec2 to, Vec2 scale) {
    // A point p lands at p * scale + origin. On one axis, joint 10, target 30 and scale 2 give
    // origin 10, and the joint goes to 10 * 2 + 10 = 30.
    return {{scale.x, 0}, {0, scale.y}, to - joint * scale};
}

Affine PlaceBone(RoosterBone bone, const RoosterBuild& build) {
    Affine leg = Attach(kRoosterGround, kRoosterGround, {1, build.legs});
    // The trunk scales about the belly but shifts by as much as the legs move the hip. With legs
    // at 1.5 the hip goes from y 380 to 486 - 1.5 * 106 = 327, so the trunk rises by 53.
    Affine trunk = Attach(kBelly, kBelly + leg.Apply(kHip) - kHip, Vec2(build.trunk));
    switch (bone) {
        case RoosterBone::Leg: return leg;
        case RoosterBone::Trunk: return trunk;
        // Head and tail follow their joint on the scaled trunk but don't inherit its scale.
        case RoosterBone::Head: return Attach(kNeck, trunk.Apply(kNeck), Vec2(build.head));
        case RoosterBone::Tail: return Attach(kRump, trunk.Apply(kRump), Vec2(build.tail));
        case RoosterBone::Ground: break;
    }
    return {};
}

RoosterLayer Expression(std::string_view name, std::string_view id) {
    // The empty key makes `id` the whole group id, so these eyes don't depend on the species.
    return {name, "Head", RoosterBone::Head, kEye, kEyeReach, {{"", "Eyes", id}}, {0, 0}, true};
}

}  // namespace

const std::vector<RoosterLayer>& RoosterLayers() {
    using enum RoosterBone;
    // Row order is drawing order, and each parent stands before its children.
    static const std::vector<RoosterLayer> layers = {
        {"Aura", "", Ground, {270, 250}, {250, 250}, {{"aura", "Auras"}}},
        {"Bird", "", Trunk, kChest},
        {"LegFar", "Bird", Leg, kHip, {88, 114}, {{"legs", "Legs"}}, {70, -2}},
        {"LegNear", "Bird", Leg, kHip, {88, 114}, {{"legs", "Legs"}}},
        {"Torso", "Bird", Trunk, {250, 370}},
        {"WingFar", "Torso", Trunk, kShoulder, {174, 94}, {{"wing", "Wings"}}, {10, -4}, true},
        {"Tail", "Torso", Tail, kRump, {220, 250}, {{"tail", "Tails"}}},
        {"Back", "Torso", Trunk, {290, 270}, {230, 240}, {{"back", "Gear"}, {"cape", "Gear"}}},
        {"Trunk", "Torso", Trunk, kChest, {156, 118}, {{"body", "Bodies"}, {"marks", "Marks"}, {"outfit", "Gear"}}},
        {"Head", "Torso", Head, kNeck},
        {"Comb", "Head", Head, {190, 118}, {150, 130}, {{"comb", "Combs"}}},
        {"Skull", "Head", Head, kNeck, {192, 184}, {{"neck", "Necks"}, {"collar", "Gear"}, {"mask", "Gear"}}},
        {"Wattle", "Head", Head, {130, 196}, {74, 118}, {{"wattle", "Wattles"}}},
        {"Jaw", "Head", Head, kGape, {88, 32}, {{"beak", "Beaks", "-jaw"}}},
        {"Beak", "Head", Head, kGape, {106, 54}, {{"beak", "Beaks"}}},
        {"Eye", "Head", Head, kEye, kEyeReach, {{"eye", "Eyes"}}},
        Expression("EyeShut", "shut"),
        Expression("EyeGlad", "glad"),
        Expression("EyeHurt", "hurt"),
        Expression("EyeOut", "out"),
        {"Face", "Head", Head, kEye, {170, 102}, {{"face", "Gear"}}},
        {"Hat", "Head", Head, {190, 110}, {212, 132}, {{"hat", "Hats"}}},
        {"Halo", "Head", Head, {190, 4}, {80, 40}, {{"halo", "Auras"}}},
        {"Wing", "Torso", Trunk, kShoulder, {174, 94}, {{"wing", "Wings"}}},
        {"Held", "Torso", Trunk, kShoulder, {232, 108}, {{"held", "Gear"}}},
    };
    return layers;
}

bool IsRoosterSlot(std::string_view key) {
    return std::ranges::any_of(RoosterLayers(), [key](const RoosterLayer& layer) {
        return std::ranges::count(layer.slots, key, &RoosterSlot::key) > 0;
    });
}

Affine PlaceRoosterLayer(const RoosterLayer& layer, const RoosterBuild& build) {
    const Affine whole = Attach(kRoosterGround, kRoosterGround, Vec2(build.size));
    // Read from right to left: the far shift comes first, in canvas units, and so is scaled with
    // the limb. At size 2 the far leg's 70 becomes 140.
    return whole * PlaceBone(layer.bone, build) * Move(layer.farShift);
}

std::vector<std::string> RoosterLayer::Drawings(const RoosterLook& look) const {
    std::vector<std::string> drawings;
    for (const RoosterSlot& slot : slots) {
        const auto part = look.parts.find(std::string(slot.key));
        const std::string id = part == look.parts.end() ? "" : part->second;
        // A slot with a key needs an id. Beak "long" gives the jaw "Rooster/Beaks#long-jaw".
        if (slot.key.empty() || !id.empty())
            drawings.push_back(fmt::format("Rooster/{}#{}{}", slot.file, id, slot.suffix));
    }
    return drawings;
}

}  // namespace gf
