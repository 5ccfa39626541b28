#include "engine/render/SvgRasteriser.h"

#include <gmock/gmock.h>

#include <map>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "support/EngineTest.h"

namespace gf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RasteriserTest : public EngineTest {};

// A picture is handed on as soon as all its bands are drawn, and the calling thread makes its texture meanwhile: so
// each must come once, there, and whole, or null if it is broken.
TEST_F(RasteriserTest, EachPictureIsHandedOnOnceOnTheCallingThreadWhenAllItsRowsAreDrawn) {
    // Its lower rows, and so the bands that draw them, take much longer than its top ones.
    std::string dots;
    for (int i = 0; i < 4000; ++i) dots += fmt::format(R"(<circle cx="{}" cy="{}" r="2"/>)", i % 600, 150 + i % 250);
    Assets::AddText(
        AssetKind::Picture, "Test/Wide",
        R"(<svg width="600" height="400"><rect width="600" height="400" fill="#00ff00"/>)" + dots + "</svg>");
    Assets::AddText(AssetKind::Picture, "Test/Dot",
                    R"(<svg width="8" height="8"><rect width="8" height="8" fill="#ff0000"/></svg>)");
    Assets::AddText(AssetKind::Picture, "Test/Broken",
                    R"(<svg width="8" height="8"><use href="Test/Gone#dot"/></svg>)");
    const Picture* wide = &Sprite::Load("Test/Wide").Source();
    const Picture* dot = &Sprite::Load("Test/Dot").Source();
    const Picture* broken = &Sprite::Load("Test/Broken").Source();
    std::vector<SvgJob> jobs;
    for (const auto& [picture, scale] :
         {std::pair{wide, 1.0f}, {dot, 2.0f}, {broken, 1.0f}, {wide, 0.5f}, {dot, 1.0f}}) {
        jobs.push_back({picture, scale, nullptr});
    }

    const std::thread::id caller = std::this_thread::get_id();
    std::map<const SvgJob*, int> handedOn;
    std::vector<std::string> unpainted;
    RasteriseSvgs(jobs, [&](SvgJob& job) {
        ++handedOn[&job];
        EXPECT_EQ(std::this_thread::get_id(), caller);
        EXPECT_EQ(job.result == nullptr, job.picture == broken) << job.picture->path;
        if (!job.result) return;
        // The first and the last pixel of every row.
        const SDL_Surface& surface = *job.result;
        for (int y = 0; y < surface.h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                              static_cast<ptrdiff_t>(y) * surface.pitch);
            if (row[0] >> 24 != 255 || row[surface.w - 1] >> 24 != 255) {
                unpainted.push_back(fmt::format("{} at {}, row {}", job.picture->path, job.scale, y));
                break;
            }
        }
    });

    std::vector<int> counts;
    for (const SvgJob& job : jobs) counts.push_back(handedOn[&job]);
    EXPECT_THAT(counts, ElementsAre(1, 1, 1, 1, 1));
    EXPECT_THAT(unpainted, ElementsAre());
    EXPECT_EQ(jobs[0].result->h, 400);
    EXPECT_EQ(jobs[1].result->w, 16);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Test/Gone")));
}

// Loading a picture reads its size from the root's own tag: whatever comes before it or in its attributes, and however
// much or little follows.
TEST_F(RasteriserTest, APicturesSizeAndBordersAreReadFromItsRootWhateverSurroundsIt) {
    struct Case {
        const char* name;
        std::string text;
    };
    const std::string root = R"(<svg width="30" height="20" data-slice="1 2 3 4")";
    const Case cases[] = {
        {"Plain", root + "><rect width=\"30\" height=\"20\"/></svg>"},
        {"Declared", "<?xml version=\"1.0\"?>\n<!-- a <svg width=\"9\"> in a comment -->\n" + root + "></svg>"},
        {"Empty", root + "/>"},
        {"Quoted", root + R"( aria-label='a > b' title="c/>d"><g></g></svg>)"},
    };
    for (const auto& [name, text] : cases) {
        Assets::AddText(AssetKind::Picture, std::string("Test/Root") + name, text);
        const Sprite sprite = Sprite::Load(std::string("Test/Root") + name);
        ASSERT_TRUE(sprite) << name;
        EXPECT_EQ(sprite.NativeSize(), Vec2(30, 20)) << name;
        EXPECT_EQ(sprite.Source().sliceMin, Vec2(1, 4)) << name;
        EXPECT_EQ(sprite.Source().sliceMax, Vec2(3, 2)) << name;
    }
    // A root without a size is still reported, with its line.
    Assets::AddText(AssetKind::Picture, "Test/RootUnsized", "<?xml version=\"1.0\"?>\n<svg height=\"20\"><g/></svg>");
    EXPECT_THAT([] { Sprite::Load("Test/RootUnsized"); },
                testing::ThrowsMessage<AssetError>(HasSubstr("Test/RootUnsized.svg:2: a picture needs a width")));
}

}  // namespace
}  // namespace gf
