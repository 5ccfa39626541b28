#include <atomic>
#include <thread>

#include "art/ArtModule.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Picture.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/XmlFile.h"
#include "engine/render/SvgBands.h"
#include "engine/render/SvgRasteriser.h"
#include "support/EngineTest.h"

namespace gf {
namespace {

class PictureBandsTest : public EngineTest {
protected:
    PictureBandsTest() { RegisterArtModule(); }
};

// A band of a picture is given only the shapes that reach it, so a shape whose reach is worked out too short would
// leave a gap or a cut edge. Every picture of the game must come out the same in each band as from all its shapes.
TEST_F(PictureBandsTest, EveryBandOfEveryPictureComesOutAsFromAllItsShapes) {
    constexpr float kLongestSide = 240;
    constexpr int kBands = 7;
    const std::vector<std::string> paths = Assets::List(AssetKind::Picture);
    ASSERT_GT(paths.size(), 500u);
    for (const std::string& path : paths) {
        // Loading reads only the root, so that this is where a broken file shows.
        EXPECT_NO_THROW(XmlFile::Parse(AssetKind::Picture, path)) << path;
        const Picture& picture = Sprite::Load(path).Source();
        std::optional<SvgBands> shapes;
        // A file of parts, whose colours its users set, is no picture of its own.
        try {
            shapes.emplace(ExpandSvg(picture));
        } catch (const AssetError&) {
            continue;
        }
        const glm::ivec2 size = glm::ceil(picture.size * kLongestSide / std::max(picture.size.x, picture.size.y));
        const Vec2 scale = Vec2(size) / picture.size;
        for (int band = 0; band < kBands; ++band) {
            const int top = size.y * band / kBands, height = size.y * (band + 1) / kBands - top;
            if (height == 0) continue;
            const auto whole = RasteriseRows(shapes->Whole(), scale, size.x, top, height, path);
            const auto cut = RasteriseRows(shapes->ForRows(top, height, scale.y), scale, size.x, top, height, path);
            int differing = 0;
            for (int y = 0; y < height; ++y) {
                const auto* a = static_cast<const Uint8*>(whole->pixels) + static_cast<ptrdiff_t>(y) * whole->pitch;
                const auto* b = static_cast<const Uint8*>(cut->pixels) + static_cast<ptrdiff_t>(y) * cut->pitch;
                differing += static_cast<int>(!std::equal(a, a + 4 * size.x, b));
            }
            EXPECT_EQ(differing, 0) << path << ", band " << band << " of " << kBands;
        }
    }
}

// Pictures drawn together share the files of parts they use, each parsed by whichever thread wants it first.
TEST_F(PictureBandsTest, PicturesExpandedTogetherOnManyThreadsComeOutAsEachAlone) {
    constexpr int kThreads = 8;
    std::vector<const Picture*> pictures;
    std::vector<std::string> alone;
    for (const std::string& path : Assets::List(AssetKind::Picture)) {
        const Picture& picture = Sprite::Load(path).Source();
        // As above, a file of parts is left out.
        try {
            alone.push_back(ExpandSvg(picture));
        } catch (const AssetError&) {
            continue;
        }
        pictures.push_back(&picture);
    }
    ASSERT_GT(pictures.size(), 500u);
    std::vector<std::string> together(pictures.size());
    PictureParts parts;
    std::atomic<size_t> next = 0;
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&] {
                for (size_t k = next++; k < pictures.size(); k = next++) together[k] = ExpandSvg(*pictures[k], &parts);
            });
        }
    }
    for (size_t k = 0; k < pictures.size(); ++k) EXPECT_EQ(together[k], alone[k]) << pictures[k]->path;
}

}  // namespace
}  // namespace gf
