#include "engine/render/SvgRasteriser.h"

#include <SDL_image.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/render/SvgBands.h"

namespace gf {
namespace {

constexpr int kPixelsPerBand = 60'000;

// A picture's shapes, with what it uses written out: made once, by the first of its bands to run, so that the
// pictures of a frame are expanded side by side rather than one after another before any is drawn.
struct Expansion {
    std::once_flag once;
    std::optional<SvgBands> shapes;
    int bands = 1;
    // Until it has been made: a picture that cannot be is reported once, as a fault, and left out.
    bool isBroken = true;
    std::atomic<int> bandsLeft = 0;
};

// The pictures whose last band has been drawn, for the calling thread to hand on while the others draw.
class Finished {
public:
    void Add(size_t job) {
        const std::scoped_lock lock(mLock);
        mJobs.push_back(job);
        mAdded.notify_one();
    }
    std::vector<size_t> Take(bool wait) {
        std::unique_lock lock(mLock);
        if (wait) mAdded.wait(lock, [this] { return !mJobs.empty(); });
        return std::exchange(mJobs, {});
    }

private:
    std::mutex mLock;
    std::condition_variable mAdded;
    std::vector<size_t> mJobs;
};

// Some rows of one picture.
struct Band {
    const SvgJob* job;
    Expansion* expansion;
    int index;
    // Shared by the pictures drawn together, which are often of one kind, such as roosters, and use the same ones.
    PictureParts* parts;
};

int CoreCount() {
    return static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
}

int Pixels(const SvgJob& job) {
    return job.result->w * job.result->h;
}

// A picture is cut into no more bands than its share of the frame's pixels gives it of the cores: more would only add
// to the work that each band repeats.
void Prepare(std::span<SvgJob> jobs, std::span<Expansion> expansions, PictureParts& parts, std::vector<Band>& bands) {
    double allPixels = 0;
    for (SvgJob& job : jobs) {
        Guarded("", [&] {
            const glm::ivec2 size = glm::max(glm::ceil(job.picture->size * job.scale - 0.01f), Vec2(1));
            job.result =
                Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32), job.picture->path);
            allPixels += Pixels(job);
        });
    }
    for (size_t i = 0; i < jobs.size(); ++i) {
        if (!jobs[i].result) continue;
        const int pixels = Pixels(jobs[i]);
        const int share = static_cast<int>(std::ceil(CoreCount() * pixels / allPixels));
        expansions[i].bands = std::clamp(pixels / kPixelsPerBand, 1, std::min(share, jobs[i].result->h));
        expansions[i].bandsLeft = expansions[i].bands;
        for (int index = 0; index < expansions[i].bands; ++index)
            bands.push_back({&jobs[i], &expansions[i], index, &parts});
    }
}

void Draw(const Band& band) {
    Expansion& expansion = *band.expansion;
    const SDL_Surface& whole = *band.job->result;
    std::call_once(expansion.once, [&] {
        Guarded("", [&] {
            expansion.shapes.emplace(ExpandSvg(*band.job->picture, band.parts));
            expansion.isBroken = false;
        });
    });
    if (expansion.isBroken) return;
    const int top = whole.h * band.index / expansion.bands;
    const int height = whole.h * (band.index + 1) / expansion.bands - top;
    const Vec2 scale = Vec2(whole.w, whole.h) / band.job->picture->size;
    const std::string shapes =
        expansion.bands == 1 ? expansion.shapes->Whole() : expansion.shapes->ForRows(top, height, scale.y);
    const SdlPtr<SDL_Surface> rows = RasteriseRows(shapes, scale, whole.w, top, height, band.job->picture->path);
    SDL_ConvertPixels(std::min(rows->w, whole.w), std::min(rows->h, height), rows->format->format, rows->pixels,
                      rows->pitch, whole.format->format,
                      static_cast<char*>(whole.pixels) + static_cast<ptrdiff_t>(top) * whole.pitch, whole.pitch);
}

}  // namespace

SdlPtr<SDL_Surface> RasteriseRows(std::string_view shapes, Vec2 scale, int width, int top, int height,
                                  std::string_view path) {
    const std::string svg =
        fmt::format(R"svg(<svg width="{}" height="{}"><g transform="translate(0 {}) scale({} {})">{}</g></svg>)svg",
                    width, height, -top, scale.x, scale.y, shapes);
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* loaded = IMG_LoadSVG_RW(stream);
    SDL_RWclose(stream);
    return Own(loaded, fmt::format("{}.svg", path));
}

void RasteriseSvgs(std::span<SvgJob> jobs, const std::function<void(SvgJob&)>& whenFinished) {
    std::vector<Expansion> expansions(jobs.size());
    PictureParts parts;
    std::vector<Band> bands;
    Prepare(jobs, expansions, parts, bands);
    // The first band of each picture before any second one, so that the pictures are expanded side by side and a
    // band seldom waits for its picture; and among those the largest first, so that no core is left with one at the
    // end.
    std::ranges::sort(bands, [](const Band& a, const Band& b) {
        return std::pair(a.index, Pixels(*b.job) / b.expansion->bands) <
               std::pair(b.index, Pixels(*a.job) / a.expansion->bands);
    });

    Finished finished;
    size_t handedOn = 0;
    const auto handOn = [&](bool wait) {
        for (const size_t i : finished.Take(wait)) {
            if (expansions[i].isBroken) jobs[i].result.reset();
            if (whenFinished) whenFinished(jobs[i]);
            ++handedOn;
        }
    };
    for (size_t i = 0; i < jobs.size(); ++i) {
        if (!jobs[i].result) finished.Add(i);
    }
    std::atomic<size_t> next = 0;
    const auto draw = [&](size_t i) {
        const Band& band = bands[i];
        Guarded("", [&] { Draw(band); });
        if (--band.expansion->bandsLeft == 0) finished.Add(band.job - jobs.data());
    };
    const auto work = [&] {
        for (size_t i = next++; i < bands.size(); i = next++) draw(i);
    };
    std::vector<std::jthread> others;
    while (std::ssize(others) + 1 < std::min<ptrdiff_t>(CoreCount(), std::ssize(bands))) others.emplace_back(work);
    // This thread draws too, and between its bands hands on what the others have finished.
    for (size_t i = next++; i < bands.size(); i = next++) {
        draw(i);
        handOn(false);
    }
    while (handedOn < jobs.size()) handOn(true);
}

}  // namespace gf
