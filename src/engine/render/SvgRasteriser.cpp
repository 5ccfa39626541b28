#include "engine/render/SvgRasteriser.h"

#include <SDL_image.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

namespace gf {
namespace {

constexpr int kPixelsPerBand = 60'000;

// A picture's shapes, with what it uses written out: made once, by the first of its bands to run, so that the
// pictures of a frame are expanded side by side rather than one after another before any is drawn.
struct Expansion {
    std::once_flag once;
    std::string shapes;
    // Until it has been made: a picture that cannot be is reported once, as a fault, and left out.
    bool isBroken = true;
};

// Some rows of one picture. Each band parses the whole picture again, so there are no more than can run at once.
struct Band {
    const SvgJob* job;
    Expansion* expansion;
    int index, top, height;
};

int CoreCount() {
    return static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
}

void Prepare(SvgJob& job, Expansion& expansion, std::vector<Band>& bands) {
    const glm::ivec2 size = glm::max(glm::ceil(job.picture->size * job.scale - 0.01f), Vec2(1));
    job.result = Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32), job.picture->path);
    const int count = std::clamp(size.x * size.y / kPixelsPerBand, 1, std::min(CoreCount(), size.y));
    for (int i = 0; i < count; ++i) {
        const int top = size.y * i / count;
        bands.push_back({&job, &expansion, i, top, size.y * (i + 1) / count - top});
    }
}

void Draw(const Band& band) {
    Expansion& expansion = *band.expansion;
    std::call_once(expansion.once, [&] {
        Guarded("", [&] {
            expansion.shapes = ExpandSvg(*band.job->picture);
            expansion.isBroken = false;
        });
    });
    if (expansion.isBroken) return;
    const SDL_Surface& whole = *band.job->result;
    const Vec2 scale = Vec2(whole.w, whole.h) / band.job->picture->size;
    const std::string svg =
        fmt::format(R"svg(<svg width="{}" height="{}"><g transform="translate(0 {}) scale({} {})">{}</g></svg>)svg",
                    whole.w, band.height, -band.top, scale.x, scale.y, expansion.shapes);
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* loaded = IMG_LoadSVG_RW(stream);
    SDL_RWclose(stream);
    const SdlPtr<SDL_Surface> rows = Own(loaded, band.job->picture->path + ".svg");
    SDL_ConvertPixels(std::min(rows->w, whole.w), std::min(rows->h, band.height), rows->format->format, rows->pixels,
                      rows->pitch, whole.format->format,
                      static_cast<char*>(whole.pixels) + static_cast<ptrdiff_t>(band.top) * whole.pitch, whole.pitch);
}

}  // namespace

void RasteriseSvgs(std::span<SvgJob> jobs) {
    std::vector<Expansion> expansions(jobs.size());
    std::vector<Band> bands;
    for (size_t i = 0; i < jobs.size(); ++i) Guarded("", [&] { Prepare(jobs[i], expansions[i], bands); });
    // The first band of each picture before any second one, so that the pictures are expanded side by side and a
    // band seldom waits for its picture; and among those the largest first, so that no core is left with one at the
    // end.
    std::ranges::sort(bands, [](const Band& a, const Band& b) {
        return std::pair(a.index, b.height * b.job->result->w) < std::pair(b.index, a.height * a.job->result->w);
    });

    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < bands.size(); i = next++) Guarded("", [&] { Draw(bands[i]); });
    };
    {
        std::vector<std::jthread> others;
        while (std::ssize(others) + 1 < std::min<ptrdiff_t>(CoreCount(), std::ssize(bands))) others.emplace_back(work);
        work();
    }
    for (size_t i = 0; i < jobs.size(); ++i) {
        if (expansions[i].isBroken) jobs[i].result.reset();
    }
}

}  // namespace gf
