#include "engine/render/SvgRasteriser.h"

#include <SDL_image.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"
#include "engine/render/SvgBands.h"

namespace gf {
namespace {

constexpr int kPixelsPerBand = 32'000;
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;

// A picture's shapes, with what it uses written out: made once, by the first of its bands to run, so that the
// pictures of a frame are expanded side by side rather than one after another before any is drawn.
struct Expansion {
    std::once_flag once;
    std::optional<SvgBands> shapes;
    // Of the picture as drawn: the surface of a picture in several bands is made with the shapes, by a drawing thread,
    // since clearing the memory of a frame's pictures takes longer than many of them take to draw.
    glm::ivec2 size{0};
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

// The bands that no thread has taken yet. The drawing threads take them in order, and the calling thread from the end,
// where the later bands of the biggest pictures lie, each a short one: so that it is seldom long away from handing on
// what the others have finished.
class Untaken {
public:
    explicit Untaken(size_t count) : mEnd(count) {}

    std::optional<size_t> First() {
        const std::scoped_lock lock(mLock);
        return mNext < mEnd ? std::optional(mNext++) : std::nullopt;
    }
    std::optional<size_t> Last() {
        const std::scoped_lock lock(mLock);
        return mNext < mEnd ? std::optional(--mEnd) : std::nullopt;
    }

private:
    std::mutex mLock;
    size_t mNext = 0, mEnd;
};

// Some rows of one picture.
struct Band {
    SvgJob* job;
    Expansion* expansion;
    int index;
    // Shared by the pictures drawn together, which are often of one kind, such as roosters, and use the same ones.
    PictureParts* parts;
};

int Pixels(const Expansion& expansion) {
    return expansion.size.x * expansion.size.y;
}

// A big picture is cut into bands of about the same number of pixels, more of them than there are cores: what a band
// costs depends on how many shapes cross its rows, so it is the many small bands that keep the cores equally busy to
// the end. The rows that a band draws cost less than when drawn with the rest, and what it repeats, the shapes that
// reach into its rows, is small beside that.
void Prepare(std::span<SvgJob> jobs, std::span<Expansion> expansions, PictureParts& parts, std::vector<Band>& bands) {
    for (size_t i = 0; i < jobs.size(); ++i) {
        expansions[i].size = glm::max(glm::ceil(jobs[i].picture->size * jobs[i].scale - 0.01f), Vec2(1));
        expansions[i].bands = std::clamp(Pixels(expansions[i]) / kPixelsPerBand, 1, expansions[i].size.y);
        expansions[i].bandsLeft = expansions[i].bands;
        for (int index = 0; index < expansions[i].bands; ++index)
            bands.push_back({&jobs[i], &expansions[i], index, &parts});
    }
}

void CopyRows(const SDL_Surface& rows, SDL_Surface& into, int top, int height) {
    SDL_ConvertPixels(std::min(rows.w, into.w), std::min(rows.h, height), rows.format->format, rows.pixels, rows.pitch,
                      into.format->format, static_cast<char*>(into.pixels) + static_cast<ptrdiff_t>(top) * into.pitch,
                      into.pitch);
}

SdlPtr<SDL_Surface> MakeSurface(glm::ivec2 size, const std::string& path) {
    return Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, kFormat), path);
}

void Draw(const Band& band) {
    Expansion& expansion = *band.expansion;
    const Picture& picture = *band.job->picture;
    const bool isWhole = expansion.bands == 1;
    std::call_once(expansion.once, [&] {
        Guarded("", [&] {
            // Made once for all the bands of a picture in several.
            if (!isWhole) band.job->result = MakeSurface(expansion.size, picture.path);
            expansion.shapes.emplace(ExpandSvg(picture, band.parts));
            expansion.isBroken = false;
        });
    });
    if (expansion.isBroken) return;
    const Vec2 scale = Vec2(expansion.size) / picture.size;
    const int top = expansion.size.y * band.index / expansion.bands;
    const int height = expansion.size.y * (band.index + 1) / expansion.bands - top;
    const std::string cut = isWhole ? std::string() : expansion.shapes->ForRows(top, height, scale.y);
    SdlPtr<SDL_Surface> rows = RasteriseRows(isWhole ? std::string_view(expansion.shapes->Whole()) : cut, scale,
                                             expansion.size.x, top, height, picture.path);
    // A picture of one band keeps the surface that it is drawn into, when that is as the others are made.
    if (isWhole && rows->format->format == kFormat && rows->w == expansion.size.x && rows->h == height) {
        band.job->result = std::move(rows);
        return;
    }
    if (isWhole) band.job->result = MakeSurface(expansion.size, picture.path);
    CopyRows(*rows, *band.job->result, top, height);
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
    // The big pictures first, each one's first band before any second one, so that they are expanded side by side
    // and a band seldom waits for its picture, and the largest bands first; a big picture then has its texture made
    // while the others are drawn, not at the end. Then the pictures of one band, in the order they were asked for,
    // which is the order they go onto the shared pages in: so that each goes there soon after it is drawn, and the
    // last bands, which the calling thread takes, are short.
    std::ranges::stable_sort(bands, {}, [](const Band& band) {
        const int count = band.expansion->bands;
        return count == 1 ? std::tuple(true, 0, 0) : std::tuple(false, band.index, -Pixels(*band.expansion) / count);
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
    Untaken untaken(bands.size());
    const auto draw = [&](size_t i) {
        const Band& band = bands[i];
        Guarded("", [&] { Draw(band); });
        if (--band.expansion->bandsLeft == 0) finished.Add(band.job - jobs.data());
    };
    const auto work = [&] {
        while (const std::optional<size_t> i = untaken.First()) draw(*i);
    };
    const WorkerPool::Crew others = WorkerPool::Shared().Start(
        static_cast<int>(std::min<ptrdiff_t>(WorkerPool::CoreCount(), std::ssize(bands))) - 1, work);
    // This thread draws too, and between its bands hands on what the others have finished.
    while (const std::optional<size_t> i = untaken.Last()) {
        draw(*i);
        handOn(false);
    }
    while (handedOn < jobs.size()) handOn(true);
}

}  // namespace gf
