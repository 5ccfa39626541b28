/*
 * Measures what a bare SDL program costs on this machine: its start, a frame and its resident
 * memory. Floor::Measure runs one child process after another; each opens an offscreen window,
 * times its first draw and then 60 more, and sends a Sample back through a pipe as raw bytes. The
 * parent pools the samples and takes medians. Draws end in FinishDrawing, so that a time covers
 * the drawing and not just the queueing of it.
 */
#include "playtest/bench/Floor.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <vector>

#include "engine/render/Sdl.h"
#include "playtest/Tool.h"
#include "playtest/bench/Measure.h"

namespace gf {
namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr int kSprites = 150, kSpriteSide = 96;
// A single start swings several times over on a busy machine, and the first one may find the drivers still on disk:
// so the median of several children, each of which draws its share of the frames.
constexpr int kChildren = 5;
constexpr int kFramesPerChild = 300 / kChildren;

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
        // The override priority beats an SDL_VIDEODRIVER set in the environment, which a plain
        // SDL_SetHint would not. Both hints must precede what reads them: SDL_InitSubSystem and
        // the creation of the textures.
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
            // The remainders keep each sprite wholly inside the window: at frame 10, sprite 20
            // lies at x = 750 % 444 = 306 and y = 1060 % 864 = 196.
            const SDL_Rect place{(i * 37 + frame) % (kWidth - kSpriteSide), i * 53 % (kHeight - kSpriteSide),
                                 kSpriteSide, kSpriteSide};
            SDL_RenderCopy(mRenderer.get(), mSprite.get(), nullptr, &place);
        }
        SDL_RenderPresent(mRenderer.get());
        FinishDrawing();
    }

private:
    // Members are destroyed in reverse order, so the textures go before their renderer and the
    // renderer before its window.
    SdlPtr<SDL_Window> mWindow;
    SdlPtr<SDL_Renderer> mRenderer;
    SdlPtr<SDL_Texture> mBackdrop, mSprite;
};

// What one child process measured.
struct Sample {
    double startMs;
    std::array<double, kFramesPerChild> frames;
    double residentMb;
};

Sample RunBareLoop() {
    std::optional<BareLoop> loop;
    Sample sample{};
    sample.startMs = TimeMs([&loop] { loop.emplace().Draw(0); });
    for (int frame = 1; frame <= kFramesPerChild; ++frame) {
        sample.frames[frame - 1] = TimeMs([&] { loop->Draw(frame); });
    }
    // Read while the loop still lives, so that its window and textures count.
    sample.residentMb = ResidentMb();
    return sample;
}

// In a child process, so that this one is as cold afterwards as it was before.
Sample MeasureInChild() {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw PlaytestFailure("cannot measure the floor");
    Sample sample{};
    if (fork() == 0) {
        sample = RunBareLoop();
        // A Sample is 62 doubles, 496 bytes, which the pipe takes in one piece, so one read gets
        // it all. _exit skips the exit handlers and stdio buffers inherited from the parent.
        _exit(write(ends[1], &sample, sizeof sample) < 0);
    }
    // The parent must give up its own write end, or a child that dies without writing would leave
    // read waiting for ever.
    close(ends[1]);
    const bool arrived = read(ends[0], &sample, sizeof sample) == sizeof sample;
    close(ends[0]);
    wait(nullptr);
    if (!arrived) throw PlaytestFailure("cannot measure the floor");
    return sample;
}

}  // namespace

Floor Floor::Measure() {
    std::vector<double> starts, frames, residents;
    for (int child = 0; child < kChildren; ++child) {
        const Sample sample = MeasureInChild();
        starts.push_back(sample.startMs);
        frames.insert(frames.end(), sample.frames.begin(), sample.frames.end());
        residents.push_back(sample.residentMb);
    }
    return {Median(starts), Median(frames), Median(residents)};
}

void FinishDrawing() {
    if (!SDL_GL_GetCurrentContext()) return;
    static const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    finish();
}

}  // namespace gf
