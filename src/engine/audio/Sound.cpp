/*
 * Finds a sound's file and measures its length once, then hands out handles on the kept record.
 * Load keys the records by lower-cased path and chooses the measuring function by the file's
 * extension. No audio device is needed, since the length comes from the file itself.
 */
#include "engine/audio/Sound.h"

#include <SDL.h>
#include <fmt/core.h>
#include <vorbis/vorbisfile.h>

#include <map>

#include "engine/assets/Assets.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/Strings.h"

namespace gf {
namespace {

float MeasureVorbis(const std::string& file) {
    OggVorbis_File vorbis;
    if (ov_fopen(file.c_str(), &vorbis) != 0) throw AssetError(fmt::format("{}: not an Ogg Vorbis file", file));
    // -1 asks for the length of the whole file and not of one logical stream.
    const double seconds = ov_time_total(&vorbis, -1);
    ov_clear(&vorbis);
    return static_cast<float>(seconds);
}

float MeasureWav(const std::string& file) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &samples, &bytes)) {
        throw AssetError(fmt::format("{}: {}", file, SDL_GetError()));
    }
    SDL_FreeWAV(samples);
    // 44100 Hz, 2 channels and 16 bits make 176400 bytes a second, so 352800 bytes last 2 seconds.
    const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return static_cast<float>(bytes) / static_cast<float>(bytesPerSecond);
}

float MeasureSeconds(const std::string& file) {
    return file.ends_with(".ogg") ? MeasureVorbis(file) : MeasureWav(file);
}

}  // namespace

Sound Sound::Load(std::string_view path) {
    // Handles point at these entries, which a map never moves. A missing sound is not recorded and
    // is looked for again.
    static std::map<std::string, SoundFile> known;
    const std::string key = Strings::ToLowerAscii(path);
    auto found = known.find(key);
    if (found == known.end()) {
        const std::string file = Assets::FileOf(AssetKind::Sound, path);
        if (file.empty()) return {};
        found = known.emplace(key, SoundFile{std::string(path), file, MeasureSeconds(file)}).first;
    }
    return Sound(&found->second);
}

std::string_view Sound::Path() const {
    return mFile ? std::string_view(mFile->path) : std::string_view();
}

std::string Sound::Name() const {
    return std::string(Path().substr(Path().rfind('/') + 1));
}

float Sound::Length() const {
    return mFile ? mFile->seconds : 0;
}

}  // namespace gf
