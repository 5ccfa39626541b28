/*
 * Decodes the game's Ogg Vorbis files and measures their samples, so that faults of rendering show
 * without listening. Decode turns a file into interleaved 16-bit samples, Every picks one channel
 * out of them, and Loudness gives their level. The tests set limits on peak and level, on the
 * balance of the ears, and on the ends of looping music.
 */
#include "engine/audio/Sound.h"

#include <vorbis/vorbisfile.h>

#include <cstring>
#include <span>

#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

namespace gf {
namespace {

using SoundTest = EngineTest;

struct Decoded {
    int channels;
    // Interleaved, as 16-bit samples.
    std::vector<int16_t> samples;
};

Decoded Decode(std::string_view path) {
    const std::string file = Assets::FileOf(AssetKind::Sound, path);
    OggVorbis_File vorbis;
    if (ov_fopen(file.c_str(), &vorbis) != 0) throw std::runtime_error(file + " is no Ogg Vorbis file");
    Decoded decoded{ov_info(&vorbis, -1)->channels, {}};
    std::array<char, 8192> buffer;
    int section = 0;
    long bytes = 0;
    // One call may fill only part of the buffer, so the samples grow by what was really read: 4096
    // bytes add 2048. Zero means the end and a negative result an error; both end the loop.
    while ((bytes = ov_read(&vorbis, buffer.data(), buffer.size(), 0, sizeof(int16_t), 1, &section)) > 0) {
        const size_t end = decoded.samples.size();
        decoded.samples.resize(end + static_cast<size_t>(bytes) / sizeof(int16_t));
        std::memcpy(decoded.samples.data() + end, buffer.data(), static_cast<size_t>(bytes));
    }
    ov_clear(&vorbis);
    return decoded;
}

std::vector<int16_t> SamplesOf(std::string_view path) {
    return Decode(path).samples;
}

// Every `step`-th sample from `first` on: one channel of interleaved samples.
std::vector<int16_t> Every(std::span<const int16_t> samples, size_t first, size_t step) {
    std::vector<int16_t> picked;
    for (size_t i = first; i < samples.size(); i += step) picked.push_back(samples[i]);
    return picked;
}

// The root mean square, in dB below full scale.
double Loudness(std::span<const int16_t> samples) {
    double sum = 0;
    for (const double sample : samples) sum += sample * sample;
    // Ten times the logarithm of the mean square equals twenty times that of its root: a steady
    // 16384 gives about -6 dB. Silence gives minus infinity, which fails the range asked of every
    // source.
    return 10 * std::log10(sum / static_cast<double>(samples.size()) / (32768.0 * 32768.0));
}

TEST_F(SoundTest, EverySourceIsRenderedNeitherSilentNorClipped) {
    std::vector<std::string> sources = Assets::List(AssetKind::Text, "Sound");
    std::erase_if(sources, [](const std::string& path) {
        const std::string file = Assets::FileOf(AssetKind::Text, path);
        return !file.ends_with(".abc") && !file.ends_with(".sox");
    });
    ASSERT_FALSE(sources.empty());
    for (const std::string& path : sources) {
        ASSERT_TRUE(Sound::Load(path)) << path;
        const std::vector<int16_t> samples = SamplesOf(path);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Widening to int lets the lowest sample, -32768, be negated without overflow.
        EXPECT_LT(std::max<int>(-lowest, highest), 30'000) << path;
        EXPECT_NEAR(Loudness(samples), -19, 8) << path;
    }
}

// A sound font may pan some notes of an instrument on its own, and a sound heard in one ear sounds wrong.
TEST_F(SoundTest, StereoSoundsAreHeardInBothEars) {
    for (const std::string& path : Assets::List(AssetKind::Sound, "Sound")) {
        const auto [channels, samples] = Decode(path);
        if (channels != 2) continue;
        EXPECT_NEAR(Loudness(Every(samples, 0, 2)), Loudness(Every(samples, 1, 2)), 3) << path;
    }
}

TEST_F(SoundTest, MusicIsLongAndLoopsWithoutAGapOrAClick) {
    // Counted in samples of both channels: 22050, or 11025 for each ear at 44.1 kHz.
    constexpr size_t kQuarterSecond = 44'100 * 2 / 4;
    for (const char* path : {"Sound/mainBgm", "Sound/CatchSceneBg", "Sound/BattleBgm"}) {
        EXPECT_GE(Sound::Load(path).Length(), 30) << path;
        const std::vector<int16_t> samples = SamplesOf(path);
        EXPECT_GT(Loudness(std::span(samples).first(kQuarterSecond)), -35) << path;
        EXPECT_GT(Loudness(std::span(samples).last(kQuarterSecond)), -35) << path;
        // The last two samples are one stereo pair, so size - 2 is the same channel as the front.
        EXPECT_NEAR(samples.front(), samples[samples.size() - 2], 1000) << path;
    }
}

}  // namespace
}  // namespace gf
