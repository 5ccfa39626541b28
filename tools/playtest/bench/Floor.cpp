#include "playtest/bench/Floor.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>

#include "engine/render/Sdl.h"
#include "playtest/Tool.h"
#include "playtest/bench/Measure.h"

namespace gf {
namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr int kSprites = 150, kSpriteSide = 96;
constexpr int kFrames = 300;

SdlPtr<SDL_Texture> MakeTexture(SDL_Renderer* renderer, int width, int height, Uint32 color, SDL_BlendMode blend) {
    auto texture =
        Own(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height), "floor");
    SDL_UpdateTexture(texture.get(), nullptr, std::vector(static_cast<size_t>(width) * height, color).data(),
                      width * 4);
    SDL_SetTextureBlendMode(texture.get(), blend);
    return texture;
}

class BareLoop {
public:
    BareLoop() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        mWindow = Own(SDL_CreateWindow("", 0, 0, kWidth, kHeight, 0), "floor");
        mRenderer = Own(SDL_CreateRenderer(mWindow.get(), -1, 0), "floor");
        mBackdrop = MakeTexture(mRenderer.get(), kWidth, kHeight, 0xff58d18f, SDL_BLENDMODE_NONE);
        mSprite = MakeTexture(mRenderer.get(), kSpriteSide, kSpriteSide, 0xc033c2ff, SDL_BLENDMODE_BLEND);
    }

    void Draw(int frame) {
        SDL_RenderClear(mRenderer.get());
        SDL_RenderCopy(mRenderer.get(), mBackdrop.get(), nullptr, nullptr);
        for (int i = 0; i < kSprites; ++i) {
            const SDL_Rect place{(i * 37 + frame) % (kWidth - kSpriteSide), i * 53 % (kHeight - kSpriteSide),
                                 kSpriteSide, kSpriteSide};
            SDL_RenderCopy(mRenderer.get(), mSprite.get(), nullptr, &place);
        }
        SDL_RenderPresent(mRenderer.get());
        FinishDrawing();
    }

private:
    SdlPtr<SDL_Window> mWindow;
    SdlPtr<SDL_Renderer> mRenderer;
    SdlPtr<SDL_Texture> mBackdrop, mSprite;
};

Floor RunBareLoop() {
    std::optional<BareLoop> loop;
    const double startMs = TimeMs([&loop] { loop.emplace().Draw(0); });
    std::vector<double> frames;
    for (int frame = 1; frame <= kFrames; ++frame) frames.push_back(TimeMs([&] { loop->Draw(frame); }));
    return {startMs, Median(frames), ResidentMb()};
}

}  // namespace

Floor Floor::Measure() {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw PlaytestFailure("cannot measure the floor");
    Floor floor{};
    if (fork() == 0) {
        floor = RunBareLoop();
        _exit(write(ends[1], &floor, sizeof floor) < 0);
    }
    close(ends[1]);
    const bool arrived = read(ends[0], &floor, sizeof floor) == sizeof floor;
    close(ends[0]);
    wait(nullptr);
    if (!arrived) throw PlaytestFailure("cannot measure the floor");
    return floor;
}

void FinishDrawing() {
    if (!SDL_GL_GetCurrentContext()) return;
    static const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    finish();
}

}  // namespace gf
