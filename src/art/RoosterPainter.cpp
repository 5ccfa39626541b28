#include "art/RoosterPainter.h"

#include <fmt/core.h>

#include <optional>

namespace gf::RoosterPainter {
namespace {

using Palette = std::map<std::string, Color>;

constexpr Color kOutline = Color::FromRgb(0x3b2314);
constexpr Color kCream = Color::FromRgb(0xfff3dc);
constexpr float kOutlineWidth = 7;

constexpr Vec2 kPortraitSize{240, 240};
constexpr Vec2 kStatueSize{240, 270};
constexpr Vec2 kFeatherSize{64, 64};
// What a portrait and a statue show of the canvas. A bird too big for it is shrunk.
constexpr Rect kPortraitView{{2, -30}, {532, 500}};
constexpr Rect kStatueView{{2, -30}, {532, 566.25f}};

// A colour that a species leaves out, and the one it then takes. Later rows may lean on earlier ones.
constexpr std::pair<const char*, const char*> kInheritedColors[] = {
    {"neck", "body"}, {"thigh", "body"}, {"wing", "body"}, {"tip", "wing"}, {"tail", "body"}, {"plume", "tail"}};

// What the forger of a fake statue gets wrong: he puts `wrong` in the slot, or `otherwise` where that would be right.
struct Forgery {
    int variant;
    const char* slot;
    const char* wrong;
    const char* otherwise;
};
constexpr Forgery kForgeries[] = {
    {1, "beak", "long", "stub"},    {1, "eye", "dazed", "sleepy"}, {2, "tail", "short", "nub"},
    {3, "wattle", "long", "small"}, {3, "wing", "round", "blade"},
};

float Brightness(const Color& color) {
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
}

// Squaring the channels darkens without greying; the tint leans shadows towards violet.
Color Shade(const Color& color) {
    return Lerp(color, color * color, 0.35f) * Color{0.86f, 0.81f, 0.86f, 1};
}

Color Bronze(const Color& color) {
    return Lerp(Color::FromRgb(0x9a5c24), Color::FromRgb(0xffdc84), Brightness(color));
}

Palette Recolor(Palette palette, Color (*change)(const Color&)) {
    for (auto& [name, color] : palette) color = change(color);
    return palette;
}

std::string Hex(const Color& color) {
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

// Declares every colour with its shadow and its highlight.
std::string Style(Palette palette) {
    for (const auto& [name, source] : kInheritedColors) palette.try_emplace(name, palette[source]);
    // A closed eye is a bare line, which must show on dark plumage too.
    palette.try_emplace("lash", Brightness(palette["neck"]) < 0.4f ? kCream : kOutline);

    std::string style;
    for (const auto& [name, color] : palette) {
        style += fmt::format("--{0}:{1};--{0}Dark:{2};--{0}Light:{3};", name, Hex(color), Hex(Shade(color)),
                             Hex(Lerp(color, kCream, 0.45f)));
    }
    return style;
}

// Declaring the colours took most of the time of painting a bird, so a bird of many layers declares them once for
// its near side and once, in shadow, for its far side.
class Styles {
public:
    explicit Styles(const Palette& colors) : mColors(colors) {}

    const std::string& Of(bool isFar) {
        std::optional<std::string>& style = isFar ? mFar : mNear;
        if (!style) style = Style(isFar ? Recolor(mColors, Shade) : mColors);
        return *style;
    }

private:
    const Palette& mColors;
    std::optional<std::string> mNear, mFar;
};

std::string Use(std::string_view drawing) {
    return fmt::format(R"(<use href="{}"/>)", drawing);
}

// The outline keeps its weight however the build scales a part.
std::string Group(const Affine& place, const std::string& style, const std::string& content) {
    return fmt::format(R"svg(<g transform="matrix({} 0 0 {} {} {})" stroke-width="{}" style="{}">{}</g>)svg", place.x.x,
                       place.y.y, place.origin.x, place.origin.y, kOutlineWidth / std::sqrt(place.Determinant()), style,
                       content);
}

std::string Document(Vec2 size, const Rect& view, const std::string& content) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}">)"
                       R"(<g stroke="{}" stroke-linejoin="round" stroke-linecap="round">{}</g></svg>)",
                       size.x, size.y, view.min.x, view.min.y, view.Size().x, view.Size().y, Hex(kOutline), content);
}

std::string Draw(const RoosterLook& look, const RoosterLayer& layer, Styles& styles) {
    std::string content;
    for (const std::string& drawing : layer.Drawings(look)) content += Use(drawing);
    if (content.empty()) return content;
    return Group(PlaceRoosterLayer(layer, look.build), styles.Of(layer.farShift != Vec2(0)), content);
}

// How much a bird must shrink, about its feet, for its crest and its tail to stay inside a portrait.
float FitFactor(const RoosterLook& look) {
    constexpr Vec2 kCrestTip{190, -8}, kHaloTip{190, -36}, kTailTip{540, 296};
    const auto reach = [&](RoosterBone bone, Vec2 tip) {
        return PlaceRoosterLayer({"", "", bone, tip}, look.build).Apply(tip) - kRoosterGround;
    };
    const float up = reach(RoosterBone::Head, look.parts.contains("halo") ? kHaloTip : kCrestTip).y;
    const float back = reach(RoosterBone::Tail, kTailTip).x;
    return std::min(
        {1.0f, (kPortraitView.min.y - kRoosterGround.y) / up, (kPortraitView.max.x - kRoosterGround.x) / back});
}

std::string DrawStanding(RoosterLook look, float fit) {
    look.build.size *= fit;
    Styles styles(look.colors);
    std::string content;
    for (const RoosterLayer& layer : RoosterLayers()) {
        if (!layer.isHidden) content += Draw(look, layer, styles);
    }
    return content;
}

}  // namespace

std::string Layer(const RoosterLook& look, const RoosterLayer& layer) {
    const Affine place = PlaceRoosterLayer(layer, look.build);
    const Vec2 pivot = place.Apply(layer.pivot);
    const Vec2 reach = glm::ceil(place.Apply(layer.pivot + layer.reach) - pivot);
    Styles styles(look.colors);
    return Document(reach * 2.0f, {pivot - reach, pivot + reach}, Draw(look, layer, styles));
}

std::string Portrait(const RoosterLook& look) {
    return Document(kPortraitSize, kPortraitView, DrawStanding(look, FitFactor(look)));
}

std::string Statue(const RoosterLook& look, int variant) {
    RoosterLook cast = look;
    cast.colors = Recolor(look.colors, Bronze);
    cast.parts.erase("aura");
    cast.parts.erase("halo");
    for (const Forgery& forgery : kForgeries) {
        if (forgery.variant != variant) continue;
        std::string& part = cast.parts[forgery.slot];
        part = part == forgery.wrong ? forgery.otherwise : forgery.wrong;
    }
    return Document(kStatueSize, kStatueView,
                    Group({}, Style({}), Use("Rooster/Props#plinth")) + DrawStanding(cast, FitFactor(cast)));
}

std::string Feather(const RoosterLook& look) {
    return Document(kFeatherSize, {{0, 0}, kFeatherSize}, Group({}, Style(look.colors), Use("Rooster/Props#feather")));
}

}  // namespace gf::RoosterPainter
