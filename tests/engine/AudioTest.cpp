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

    // Plays into a file, and answers whether anything but silence reached it.
    bool IsHeard(const std::function<void()>& play) const {
        constexpr size_t kBytesToHear = 40'000;
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", mOutput.c_str(), 1);
        if (!Audio::Open()) throw std::runtime_error("SDL lacks its disk driver");
        play();
        const size_t enough = std::filesystem::file_size(mOutput) + kBytesToHear;
        while (std::filesystem::file_size(mOutput) < enough) usleep(5000);
        Audio::Close();
        std::ifstream samples(mOutput, std::ios::binary);
        return std::any_of(std::istreambuf_iterator<char>(samples), {}, [](char byte) { return byte != 0; });
    }

    const std::string mOutput = ::testing::TempDir() + "goldfeather-audio-" + std::to_string(getpid());
    const Sound mMusic = Sound::Load("Sound/mainBgm"), mEffect = Sound::Load("Sound/Hit");
};

TEST_F(AudioTest, FrozenMusicStaysSilentUntilItIsThawed) {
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

TEST_F(AudioTest, EffectsPlayBeyondTheNumberOfChannels) {
    EXPECT_TRUE(IsHeard([this] {
        for (int i = 0; i < 100; ++i) Audio::Play(mEffect, 0);
        Audio::Play(mEffect);
    }));
}

TEST_F(AudioTest, WorksWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(Audio::Open());
    Audio::PlayMusic(mMusic, true);
    Audio::Stop(Audio::Play(mEffect));
    Audio::Play(Sound::Load("Sound/Missing"));
    EXPECT_EQ(Audio::CurrentMusic().Name(), "mainBgm");
    EXPECT_GT(mEffect.Length(), 0);
}

}  // namespace
}  // namespace gf
