/*
 * Plays one music stream and a fixed number of effect channels through SDL_mixer, with all state
 * in a single Mixer. Open sets up the device and Close frees everything that depends on it before
 * shutting it down. The music calls record what is wanted and let ApplyHold pause or resume the
 * stream to match. Play loads an effect on first use and notes which voice took which channel, so
 * that Stop can find it.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>

#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace gf::Audio {
namespace {

constexpr int kSampleRate = 44100;
// At this sample rate a buffer lasts about 23 ms.
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 32;

struct Mixer {
    bool isOpen = false;
    std::map<const SoundFile*, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> effects;
    // The last voice started on each channel.
    std::array<Voice, kChannelCount> voices{};
    // Raised before use, so the first voice is 1 and 0 marks a channel that has played nothing.
    Voice lastVoice = 0;

    Sound music;
    Mix_Music* stream = nullptr;
    float musicVolume = 1;
    bool paused = false, frozen = false;
};

// Never destroyed: its chunks may only be freed while the device is open.
Mixer& TheMixer() {
    static Mixer& mixer = *new Mixer;
    return mixer;
}

// Half volume gives 64, since MIX_MAX_VOLUME is 128.
int MixerVolume(float volume) {
    return static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME);
}

// Pause and freeze are separate, and the stream resumes only when neither holds.
void ApplyHold() {
    if (!TheMixer().stream) return;
    if (IsMusicPlaying()) {
        Mix_ResumeMusic();
    } else {
        Mix_PauseMusic();
    }
}

Mix_Chunk* ChunkOf(const SoundFile& effect) {
    const auto [entry, isNew] = TheMixer().effects.try_emplace(&effect, nullptr, Mix_FreeChunk);
    // A failed load stays in the table as null, so it is logged once and not tried again.
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(effect.file.c_str()));
        if (!entry->second) Log::Error("{}: {}", effect.file, Mix_GetError());
    }
    return entry->second.get();
}

}  // namespace

bool Open() {
    Mixer& mixer = TheMixer();
    if (mixer.isOpen) return true;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    mixer.isOpen = hasDriver && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) == 0;
    if (mixer.isOpen) {
        Mix_AllocateChannels(kChannelCount);
    } else {
        Log::Warn("no sound: {}", SDL_GetError());
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return mixer.isOpen;
}

void Close() {
    StopMusic();
    const bool wasOpen = TheMixer().isOpen;
    // Frees the chunks, which must happen before Mix_CloseAudio. It also clears isOpen, hence the
    // copy taken above.
    TheMixer() = {};
    if (!wasOpen) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void PlayMusic(Sound music, bool loop, float volume) {
    StopMusic();
    Mixer& mixer = TheMixer();
    // Recorded even without a device, so that IsMusicPlaying and MusicVolume answer the same
    // either way.
    mixer.music = music;
    mixer.musicVolume = volume;
    if (!mixer.isOpen || !music) return;

    mixer.stream = Mix_LoadMUS(music.Source().file.c_str());
    if (!mixer.stream) return Log::Error("{}: {}", music.Source().file, Mix_GetError());
    // Silent until the hold is in place, or frozen music would be heard for a moment.
    Mix_VolumeMusic(0);
    Mix_PlayMusic(mixer.stream, loop ? -1 : 1);
    ApplyHold();
    Mix_VolumeMusic(MixerVolume(volume));
}

void StopMusic() {
    Mixer& mixer = TheMixer();
    if (mixer.stream) Mix_FreeMusic(std::exchange(mixer.stream, nullptr));
    // The freeze is left alone, so it carries over to the next music.
    mixer.music = {};
    mixer.paused = false;
}

float MusicVolume() {
    return TheMixer().musicVolume;
}

void PauseMusic() {
    TheMixer().paused = true;
    ApplyHold();
}

void ResumeMusic() {
    TheMixer().paused = false;
    ApplyHold();
}

void SetMusicFrozen(bool frozen) {
    TheMixer().frozen = frozen;
    ApplyHold();
}

bool IsMusicPlaying() {
    const Mixer& mixer = TheMixer();
    return mixer.music && !mixer.paused && !mixer.frozen;
}

Voice Play(Sound effect, float volume) {
    Mixer& mixer = TheMixer();
    const Voice voice = ++mixer.lastVoice;
    Mix_Chunk* chunk = mixer.isOpen && effect ? ChunkOf(effect.Source()) : nullptr;
    if (!chunk) return voice;

    // With every channel busy, the oldest effect gives way.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) channel = std::max(Mix_GroupOldest(-1), 0);
    // Set before playing, or the effect would start at the volume of the channel's previous one.
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
    return mixer.voices[channel] = voice;
}

void Stop(Voice voice) {
    const auto& voices = TheMixer().voices;
    const auto found = std::ranges::find(voices, voice);
    // A reused channel holds a newer voice, so an old one is not found and cannot cut off another
    // effect. Voice 0 would match an unused channel.
    if (voice != 0 && found != voices.end()) Mix_HaltChannel(static_cast<int>(found - voices.begin()));
}

}  // namespace gf::Audio
