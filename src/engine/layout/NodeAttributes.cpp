/*
 * Carries a recipe's attributes over to its node. Simple settings are applied as they are met, but
 * position, size, anchors and margins are gathered in a Placement first, because they depend on
 * each other, on the pivot and on the node's image. Place then turns them into one rectangle, so
 * it has to run after the last attribute has been applied.
 */
#include "engine/layout/NodeAttributes.h"

#include <fmt/core.h>

#include "engine/assets/Picture.h"
#include "engine/core/Strings.h"
#include "engine/data/XmlReader.h"
#include "engine/layout/LayoutSource.h"
#include "engine/scene/Node.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace gf {
namespace {

// Anchors as fractions from 0 to 1, with y growing upwards. Where minimum and maximum differ, as
// along x in "fill-x", the node stretches on that axis; where they are equal it keeps a size of
// its own.
struct NamedPlace {
    std::string_view name;
    float minX, minY, maxX, maxY;
};

constexpr NamedPlace kPlaces[] = {{"center", 0.5f, 0.5f, 0.5f, 0.5f}, {"top", 0.5f, 1, 0.5f, 1},
                                  {"bottom", 0.5f, 0, 0.5f, 0},       {"left", 0, 0.5f, 0, 0.5f},
                                  {"right", 1, 0.5f, 1, 0.5f},        {"top-left", 0, 1, 0, 1},
                                  {"top-right", 1, 1, 1, 1},          {"bottom-left", 0, 0, 0, 0},
                                  {"bottom-right", 1, 0, 1, 0},       {"fill", 0, 0, 1, 1},
                                  {"fill-x", 0, 0.5f, 1, 0.5f},       {"fill-y", 0.5f, 0, 0.5f, 1},
                                  {"fill-top", 0, 1, 1, 1},           {"fill-bottom", 0, 0, 1, 0},
                                  {"fill-left", 0, 0, 0, 1},          {"fill-right", 1, 0, 1, 1}};

// Apply ignores "class", "id" and "bind", but NameOf may take the node's name from them. An
// attribute handled in Apply has to be listed here too, or IsNodeAttribute will deny it.
constexpr std::string_view kNodeAttributes[] = {"name",  "tag",   "layer",    "active", "hit",    "x",      "y",
                                                "z",     "pos",   "size",     "width",  "height", "anchor", "margin",
                                                "pivot", "scale", "rotation", "class",  "id",     "bind"};

// The attributes as written, before anchors and sizes are worked out together.
struct Placement {
    Vec3 position;
    // Left unset rather than zero, so that SizeOf can tell a missing side from one given as 0.
    std::optional<float> width, height;
    Rect anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    Vec2 marginMin, marginMax;
};

// Wraps a local value in a Field so that XmlReader does the parsing. The attribute's origin
// supplies the file and element that go with the text.
template <typename T>
T Read(const LayoutAttribute& attribute) {
    T value{};
    Field field = FieldOf(value);
    field.name = attribute.name;
    XmlReader(*attribute.origin.scope->file).ReadText(field, attribute.value, attribute.origin.xml);
    return value;
}

// Text that is no named place is read as a point, so "0.25 1" gives equal minimum and maximum and
// stretches nothing.
Rect ReadPlace(const LayoutAttribute& attribute) {
    for (const NamedPlace& place : kPlaces) {
        if (place.name == attribute.value) return {{place.minX, place.minY}, {place.maxX, place.maxY}};
    }
    const Vec2 point = Read<Vec2>(attribute);
    return {point, point};
}

// Four numbers go left, top, right, bottom: "1 2 3 4" gives the minimum (1, 4) and the maximum (3,
// 2). Otherwise one pair serves both corners.
void ReadMargin(const LayoutAttribute& attribute, Placement& placement) {
    const std::vector<float> sides = ParseFloats(attribute.value);
    if (sides.size() == 4) {
        placement.marginMin = {sides[0], sides[3]};
        placement.marginMax = {sides[2], sides[1]};
    } else {
        placement.marginMin = placement.marginMax = Read<Vec2>(attribute);
    }
}

// Called in the order of the recipe's list, so a later attribute replaces what an earlier one set.
// Setting "pos" leaves z alone, and a following "x" changes just that axis.
void Apply(const LayoutAttribute& attribute, Node& node, Placement& placement) {
    const std::string& name = attribute.name;
    if (name == "tag") node.SetTag(attribute.value);
    if (name == "layer") node.SetLayer(attribute.value);
    if (name == "active") node.SetActive(Read<bool>(attribute));
    if (name == "hit") node.SetCatchesPointer(Read<bool>(attribute));
    if (name == "pivot") node.SetPivot(ReadPlace(attribute).Center());
    if (name == "scale") node.SetLocalScale(Vec3(Read<Vec2>(attribute), 1));
    if (name == "rotation") node.SetRotation(Read<float>(attribute));
    if (name == "x" || name == "y" || name == "z") placement.position[name[0] - 'x'] = Read<float>(attribute);
    if (name == "pos") placement.position = Vec3(Read<Vec2>(attribute), placement.position.z);
    if (name == "size" || name == "width") placement.width = Read<Vec2>(attribute).x;
    if (name == "size" || name == "height") placement.height = Read<Vec2>(attribute).y;
    if (name == "anchor") placement.anchors = ReadPlace(attribute);
    if (name == "margin") ReadMargin(attribute, placement);
}

Vec2 SizeOf(const Placement& placement, const Node& node) {
    const Ref<Image> image = node.GetComponent<Image>();
    if (!image || !image->GetSprite()) return {placement.width.value_or(0), placement.height.value_or(0)};
    const Vec2 native = image->NativeSize();
    const bool keepsProportions = !image->GetSprite().Source().IsSliced();
    // With one side given, the other follows the picture's proportions: a 200 by 100 picture with
    // width 50 is scaled by 0.25 to 50 by 25. A sliced sprite keeps its native length on the
    // missing side instead.
    if (placement.width.has_value() != placement.height.has_value() && keepsProportions) {
        return native * (placement.width ? *placement.width / native.x : *placement.height / native.y);
    }
    // A world sprite follows its picture's size for as long as it has none, but needs one to be tapped.
    const bool isTapped = node.CatchesPointer() || node.GetComponent<Control>();
    if (node.GetComponent<SpriteRenderer>() && !placement.width && !placement.height && !isTapped) return {};
    return {placement.width.value_or(native.x), placement.height.value_or(native.y)};
}

void Place(const Placement& placement, Node& node) {
    Vec2 size = SizeOf(placement, node);
    Vec2 position = placement.position;
    for (int axis = 0; axis < 2; ++axis) {
        if (placement.anchors.Size()[axis] == 0) continue;
        // On a stretched axis the margins replace any width or height, and the size is what they
        // take away from the span between the anchors. Margins of 10 and 20 with a pivot of 0.5
        // give a size of -30 and shift the position by 10 - 15 = -5.
        size[axis] = -placement.marginMin[axis] - placement.marginMax[axis];
        position[axis] += placement.marginMin[axis] + size[axis] * node.Pivot()[axis];
    }
    node.SetLocalPosition(Vec3(0, 0, placement.position.z));
    node.SetAnchors(placement.anchors.min, placement.anchors.max);
    node.SetOffsets({}, size);
    node.SetAnchoredPosition(position);
}

// The first source that is not blank wins, which also ensures that Words has a front to return. A
// "name" is used whole, the others by their first word: class="card big" gives "card". Failing
// these, the class name serves, or for a plain node the tag at the place of use.
std::string NameOf(const NodeRecipe& recipe) {
    for (const std::string_view source : {"name", "id", "bind", "class"}) {
        const LayoutAttribute* attribute = recipe.Find(source);
        if (!attribute || Strings::Trim(attribute->value).empty()) continue;
        return source == "name" ? attribute->value : std::string(Strings::Words(attribute->value).front());
    }
    return recipe.className.empty() ? recipe.layers.back().xml.name() : recipe.className;
}

}  // namespace

bool IsNodeAttribute(std::string_view name) {
    return std::ranges::find(kNodeAttributes, name) != std::end(kNodeAttributes);
}

void ApplyNodeAttributes(const NodeRecipe& recipe, Node& node) {
    Placement placement;
    for (const LayoutAttribute& attribute : recipe.attributes) Apply(attribute, node, placement);
    node.SetName(NameOf(recipe));
    Place(placement, node);
}

}  // namespace gf
