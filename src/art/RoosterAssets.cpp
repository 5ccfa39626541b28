/*
 * Registers generators for the templates and pictures of each species. Every generator holds a
 * shared pointer to its look, which therefore lives on after the loading loop. The figure template
 * names its sprites by path, and AddPictures registers pictures under the same paths, so the two
 * must change together.
 */
#include "art/RoosterAssets.h"

#include <fmt/core.h>

#include "art/RoosterPainter.h"
#include "engine/assets/Assets.h"

namespace gf {
namespace {

using Look = std::shared_ptr<const RoosterLook>;

void Add(AssetKind kind, std::string_view folder, const std::string& name, std::function<std::string()> generate) {
    Assets::AddGenerator(kind, folder, {name}, [generate](const std::string&) { return generate(); });
}

// The nodes below `parent`, whose pivot is at `origin` on the canvas.
std::string FigureNodes(const RoosterLook& look, std::string_view parent, Vec2 origin) {
    // Starting from the layers with an empty parent, each call nests the layers that name the
    // given one as their parent. A layer whose parent is not reached this way is left out.
    std::string nodes;
    for (const RoosterLayer& layer : RoosterLayers()) {
        if (layer.parent != parent) continue;
        const Vec2 pivot = PlaceRoosterLayer(layer, look.build).Apply(layer.pivot);
        const bool isBare = layer.Drawings(look).empty();
        const std::string sprite =
            isBare ? "" : fmt::format(R"( sprite="Rooster/Layers/{}/{}")", look.model, layer.name);
        // Positions are relative to the parent's pivot, with y turned over. A pivot at (130, 150)
        // under an origin at (100, 200) gives pos="30.0 50.0". Hidden layers are written too, but
        // inactive.
        nodes += fmt::format(R"(<{0} name="{1}" pos="{2:.1f} {3:.1f}" active="{4}"{5}>{6}</{0}>)",
                             isBare ? "Node" : "Image", layer.name, pivot.x - origin.x, origin.y - pivot.y,
                             !layer.isHidden, sprite, FigureNodes(look, layer.name, pivot));
    }
    return nodes;
}

void AddTemplates(const Look& look) {
    Add(AssetKind::Xml, "Rooster/Figures", look->model,
        [look] { return fmt::format("<Node>{}</Node>", FigureNodes(*look, "", kRoosterGround)); });

    // The generator keeps layout as a view and runs later, so only text that lasts, such as these
    // literals, may be passed.
    const auto use = [&](std::string_view folder, std::string_view layout) {
        Add(AssetKind::Xml, folder, look->model, [look, layout] {
            return fmt::format(R"(<Use template="{0}" name="{1}" model="{1}"/>)", layout, look->model);
        });
    };
    use("Prefab/Cock", "Rooster/Fighter");
    use("Prefab/CockUI", "Rooster/Showpiece");
}

void AddPictures(const Look& look) {
    for (const RoosterLayer& layer : RoosterLayers()) {
        // Layers without drawings are plain nodes in the figure and ask for no sprite.
        if (layer.Drawings(*look).empty()) continue;
        Add(AssetKind::Picture, "Rooster/Layers/" + look->model, std::string(layer.name),
            [look, &layer] { return RoosterPainter::Layer(*look, layer); });
    }
    for (int variant = 0; variant < RoosterPainter::kStatueVariants; ++variant) {
        // The variant number follows the model, from 0: a model "A" gets "A_0", then "A_1".
        Add(AssetKind::Picture, "Res/CockStatue", fmt::format("{}_{}", look->model, variant),
            [look, variant] { return RoosterPainter::Statue(*look, variant); });
    }
    Add(AssetKind::Picture, "Res/Cocks", look->model, [look] { return RoosterPainter::Portrait(*look); });
    Add(AssetKind::Picture, "Prefab/Effect/FeatherBoom", look->model,
        [look] { return RoosterPainter::Feather(*look); });
}

}  // namespace

void AddRoosterAssets() {
    for (RoosterLook& species : LoadRoosterLooks("Rooster/Species")) {
        const Look look = std::make_shared<const RoosterLook>(std::move(species));
        AddTemplates(look);
        AddPictures(look);
    }
}

}  // namespace gf
