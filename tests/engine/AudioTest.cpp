/*
 * Tests sound by what reaches the output, using SDL's disk driver, which writes the samples to a
 * file. Record opens the audio, runs the given calls, waits for enough bytes, closes and returns
 * what was written; IsHeard asks whether any of it is not silence. The driver is chosen through
 * environment variables, so they have to be set before Audio::Open. The last case picks a driver
 * that does not exist, to run without a device.
 */
#include "engine/audio/Audio.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/EngineTest.h"

namespace gf {
namespace {

class AudioTest : public EngineTest {
protected:
    ~AudioTest() override {
        Audio::Close();
        unsetenv("SDL_AUDIODRIVER");
        std::filesystem::remove(mOutput);
    }

    // Plays into a file, and returns the samples of both channels that reached it from then on.
    std::vector<int16_t> Record(const std::function<void()>& play, size_t bytes = 40'000) const {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", mOutput.c_str(), 1);
        if (!Audio::Open()) throw std::runtime_error("SDL lacks its disk driver");
        // Silence may have been written since opening, so the recording starts at the present end
        // of the file.
        const size_t start = std::filesystem::file_size(mOutput);
        play();
        // With naps of 5 ms, the wait gives up after about ten seconds.
        constexpr int kMostNaps = 2000;
        EXPECT_TRUE(RepeatUntil([&] { return std::filesystem::file_size(mOutput) >= start + bytes; }, kMostNaps,
                                [] { usleep(5000); }))
            << "the sound does not reach the file";
        // Closed before reading, so that nothing is still being written. The default 40,000 bytes
        // are 20,000 samples, 10,000 for each channel.
        Audio::Close();
        std::ifstream file(mOutput, std::ios::binary);
        file.seekg(static_cast<std::streamoff>(start));
        std::vector<int16_t> samples(bytes / sizeof(int16_t));
        file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(bytes));
        return samples;
    }

    bool IsHeard(const std::function<void()>& play) const {
        return std::ranges::any_of(Record(play), [](int16_t sample) { return sample != 0; });
    }

    // The process number keeps test programs that run side by side out of each other's files.
    const std::string mOutput = ::testing::TempDir() + "goldfeather-audio-" + std::to_string(getpid());
    const Sound mMusic = Sound::Load("Sound/mainBgm"), mEffect = Sound::Load("Sound/Hit");
};

TEST_F(AudioTest, FrozenMusicStaysSilentUntilItIsThawed) {
    // Neither starting nor resuming may lift the freeze. The same calls followed by a thaw must be
    // heard, which shows that the silence came from the freeze.
    const auto playFrozen = [this] {
        Audio::SetMusicFrozen(true);
        Audio::PlayMusic(mMusic, true);
        Audio::PauseMusic();
        Audio::ResumeMusic();
    };
    EXPECT_FALSE(IsHeard(playFrozen));
    EXPECT_TRUE(IsHeard([&] {
        playFrozen();
        Audio::SetMusicFrozen(false);
    }));
}

// A piece that loops starts with the ringing of its end: at full volume, its first sample would click.
TEST_F(AudioTest, MusicStartsAtItsVolume) {
    constexpr size_t kTenMilliseconds = 441 * 2;
    const std::vector<int16_t> samples = Record([this] { Audio::PlayMusic(mMusic, true); }, 200'000);
    // Skips the silence before the music begins; the assertion below makes sure a full window of
    // samples follows.
    const auto first = std::ranges::find_if(samples, [](int16_t sample) { return sample != 0; });
    ASSERT_GT(samples.end() - first, 2 * kTenMilliseconds);
    const auto loudness = [](int16_t sample) { return std::abs(static_cast<int>(sample)); };
    // The peak of the first ten milliseconds must exceed 1000 of at most 32768, which a slow
    // fade-in would miss.
    EXPECT_GT(loudness(*std::ranges::max_element(first, first + kTenMilliseconds, {}, loudness)), 1000);
}

TEST_F(AudioTest, EffectsPlayBeyondTheNumberOfChannels) {
    EXPECT_TRUE(IsHeard([this] {
        // A hundred calls that pass 0 come first; the one after them must still be heard.
        for (int i = 0; i < 100; ++i) Audio::Play(mEffect, 0);
        Audio::Play(mEffect);
    }));
}

TEST_F(AudioTest, WorksWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(Audio::Open());
    // Without a device these calls must do no harm, not even for a sound that is missing. The
    // music still counts as playing, and the effect knows its length.
    Audio::PlayMusic(mMusic, true);
    Audio::Stop(Audio::Play(mEffect));
    Audio::Play(Sound::Load("Sound/Missing"));
    EXPECT_TRUE(Audio::IsMusicPlaying());
    EXPECT_GT(mEffect.Length(), 0);
}

}  // namespace
}  // namespace gf
