/*
 * Puts parts of generated pictures into an atlas, copies the pages back through a renderer that
 * draws into memory, and compares the result pixel by pixel with the source. A piece gives its
 * page and its place there in fractions of the page's size. It also shares ownership of the page,
 * which lasts as long as some piece holds it.
 */
#include "engine/render/TextureAtlas.h"

#include <gtest/gtest.h>

#include <vector>

namespace gf {
namespace {

// Draws with SDL's software renderer, whose unscaled copies are exact.
class TextureAtlasTest : public testing::Test {
protected:
    // What is drawn, margins included, has to fit in this, since the pixels are read back without
    // a bounds check.
    static constexpr int kTargetSide = 300;

    // A picture in which no two pixels are alike, and pictures made from other seeds share none of them.
    static SdlPtr<SDL_Surface> Picture(int width, int height, Uint32 seed) {
        auto picture = Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), "picture");
        for (int y = 0; y < height; ++y) {
            // Seed 1 at x = 5, y = 3 gives 0x01003005. x and y have twelve bits each, so sides
            // must stay within 4096 and seeds below 256.
            for (int x = 0; x < width; ++x) PixelOf(*picture, x, y) = seed << 24 | y << 12 | x;
        }
        return picture;
    }

    static Uint32& PixelOf(const SDL_Surface& surface, int x, int y) {
        return static_cast<Uint32*>(surface.pixels)[y * (surface.pitch / 4) + x];
    }

    // The pixels of the page where the piece lies, with `margin` more on every side, row by row.
    std::vector<Uint32> Drawn(const TextureAtlas::Piece& piece, int margin) {
        int pageWidth = 0, pageHeight = 0;
        SDL_QueryTexture(piece.page.get(), nullptr, nullptr, &pageWidth, &pageHeight);
        const Vec2 corner = piece.part.min * Vec2(pageWidth, pageHeight) - float(margin);
        const Vec2 size = piece.part.Size() * Vec2(pageWidth, pageHeight) + float(2 * margin);
        // Rounded, since a fraction times the page's size may come out just below the whole number
        // and would then be cut to the pixel before.
        const SDL_Rect source{int(std::lround(corner.x)), int(std::lround(corner.y)), int(std::lround(size.x)),
                              int(std::lround(size.y))};
        const SDL_Rect place{0, 0, source.w, source.h};
        // Blending would mix the pixels with what an earlier call left in the target.
        SDL_SetTextureBlendMode(piece.page.get(), SDL_BLENDMODE_NONE);
        SDL_RenderCopy(mRenderer.get(), piece.page.get(), &source, &place);
        // SDL may queue the copy, and the target's memory is read directly below.
        SDL_RenderFlush(mRenderer.get());
        std::vector<Uint32> pixels;
        for (int y = 0; y < source.h; ++y) {
            for (int x = 0; x < source.w; ++x) pixels.push_back(PixelOf(*mTarget, x, y));
        }
        return pixels;
    }

    static std::vector<Uint32> PixelsOf(const SDL_Surface& picture, const SDL_Rect& part) {
        std::vector<Uint32> pixels;
        for (int y = part.y; y < part.y + part.h; ++y) {
            for (int x = part.x; x < part.x + part.w; ++x) pixels.push_back(PixelOf(picture, x, y));
        }
        return pixels;
    }

    // The renderer needs the target and the atlas needs the renderer, so the order of these
    // members matters: they are destroyed in reverse, the atlas first and the surface last.
    SdlPtr<SDL_Surface> mTarget =
        Own(SDL_CreateRGBSurfaceWithFormat(0, kTargetSide, kTargetSide, 32, SDL_PIXELFORMAT_RGBA32), "target");
    SdlPtr<SDL_Renderer> mRenderer = Own(SDL_CreateSoftwareRenderer(mTarget.get()), "renderer");
    TextureAtlas mAtlas{mRenderer.get()};
};

TEST_F(TextureAtlasTest, KeepsEachPartApartOnASharedPage) {
    const auto first = Picture(40, 30, 1), second = Picture(25, 60, 2);
    const SDL_Rect firstPart{5, 3, 30, 20}, secondPart{0, 0, 25, 60};
    const TextureAtlas::Piece a = mAtlas.Add(*first, firstPart), b = mAtlas.Add(*second, secondPart);
    // Two null pages would pass the comparison below as equal.
    ASSERT_TRUE(a.page && b.page);
    EXPECT_EQ(a.page, b.page);
    EXPECT_EQ(Drawn(a, 0), PixelsOf(*first, firstPart));
    EXPECT_EQ(Drawn(b, 0), PixelsOf(*second, secondPart));
}

// Filtering reaches half a pixel beyond the edge, where a texture of its own would repeat the edge.
TEST_F(TextureAtlasTest, RepeatsTheEdgeRoundEachPiece) {
    const auto picture = Picture(12, 8, 3);
    mAtlas.Add(*Picture(7, 9, 4), {0, 0, 7, 9});
    const TextureAtlas::Piece piece = mAtlas.Add(*picture, {2, 1, 8, 6});
    mAtlas.Add(*Picture(9, 7, 5), {0, 0, 9, 7});
    const std::vector<Uint32> drawn = Drawn(piece, 1);
    const int width = 8 + 2;
    for (int y = 0; y < 6 + 2; ++y) {
        for (int x = 0; x < width; ++x) {
            // The piece covers columns 2 to 9 and rows 1 to 6, and the drawn block begins one
            // pixel before it. So x = 0, y = 0 stands for column 1, row 0, and must show pixel (2,
            // 1), not the picture's own pixel beside the part.
            const Uint32 expected = PixelOf(*picture, std::clamp(x + 1, 2, 9), std::clamp(y, 1, 6));
            EXPECT_EQ(drawn[y * width + x], expected) << "at " << x << ", " << y;
        }
    }
}

TEST_F(TextureAtlasTest, GivesAPageBackWithItsLastPiece) {
    const auto picture = Picture(100, 100, 6);
    std::vector<TextureAtlas::Piece> pieces;
    // Ends once a piece has opened a second page, so the last piece is alone there.
    while (pieces.empty() || pieces.back().page == pieces.front().page) {
        pieces.push_back(mAtlas.Add(*picture, {0, 0, 100, 100}));
    }
    const std::weak_ptr<SDL_Texture> first = pieces.front().page, second = pieces.back().page;
    EXPECT_EQ(Drawn(pieces.back(), 0), PixelsOf(*picture, {0, 0, 100, 100}));
    pieces.pop_back();
    EXPECT_TRUE(second.expired());
    EXPECT_FALSE(first.expired());
    pieces.clear();
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(mAtlas.Add(*picture, {0, 0, 100, 100}).page);
}

TEST_F(TextureAtlasTest, LeavesBigPicturesToTexturesOfTheirOwn) {
    // A null page is the refusal, and here the width of 300 is enough for it although the height
    // is just 20.
    EXPECT_FALSE(mAtlas.Add(*Picture(300, 20, 7), {0, 0, 300, 20}).page);
}

}  // namespace
}  // namespace gf
