#include "engine/render/SvgRasteriser.h"

#include <SDL_image.h>

#include <atomic>
#include <thread>

#include "engine/core/Log.h"

namespace gf {
namespace {

constexpr int kPixelsPerBand = 60'000;

// Some rows of one picture. Each band parses the whole picture again, so there are no more than can run at once.
struct Band {
    const SvgJob* job;
    std::shared_ptr<const std::string> shapes;
    int top, height;
};

int CoreCount() {
    return static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
}

void Prepare(SvgJob& job, std::vector<Band>& bands) {
    const auto shapes = std::make_shared<const std::string>(ExpandSvg(*job.picture));
    const glm::ivec2 size = glm::max(glm::ceil(job.picture->size * job.scale - 0.01f), Vec2(1));
    job.result = Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32), job.picture->path);
    const int count = std::clamp(size.x * size.y / kPixelsPerBand, 1, std::min(CoreCount(), size.y));
    for (int i = 0; i < count; ++i) {
        const int top = size.y * i / count;
        bands.push_back({&job, shapes, top, size.y * (i + 1) / count - top});
    }
}

void Draw(const Band& band) {
    const SDL_Surface& whole = *band.job->result;
    const Vec2 scale = Vec2(whole.w, whole.h) / band.job->picture->size;
    const std::string svg =
        fmt::format(R"svg(<svg width="{}" height="{}"><g transform="translate(0 {}) scale({} {})">{}</g></svg>)svg",
                    whole.w, band.height, -band.top, scale.x, scale.y, *band.shapes);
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
    std::vector<Band> bands;
    for (SvgJob& job : jobs) Guarded("", [&] { Prepare(job, bands); });
    // The longest first, so that no core is left with one at the end.
    std::ranges::sort(bands, std::greater(),
                      [](const Band& band) { return band.shapes->size() * band.height * band.job->result->w; });

    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < bands.size(); i = next++) Guarded("", [&] { Draw(bands[i]); });
    };
    std::vector<std::jthread> others;
    while (std::ssize(others) + 1 < std::min<ptrdiff_t>(CoreCount(), std::ssize(bands))) others.emplace_back(work);
    work();
}

}  // namespace gf
