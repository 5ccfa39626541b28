/*
 * Plays background music and one-shot sounds through the engine's Audio. Sound requests pass the
 * counter, the path hook and the switch before StartSound loads them into mSounds, a list of clip
 * names with their expected end times. That list answers whether a sound is still playing. The
 * music has no such list: its switch freezes the engine's music channel instead.
 */
#include "framework/core/AudioManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "framework/core/ResourceManager.h"

namespace gf {

namespace {

// Warns of a missing clip.
Sound LoadClip(std::string_view path) {
    const Sound clip = ResourceManager::Instance().LoadResource<Sound>(path);
    if (!clip) Log::Warn("Clip not found:{}", path);
    return clip;
}

std::string SoundName(const Sound& clip) {
    // Playing sounds are matched by this name, so two clips of the same name count as one sound
    // even if their paths differ.
    return "Sound_" + clip.Name();
}

bool ReadSwitch(const char* key) {
    // Only the exact text "False" switches off; any other stored text reads as on.
    return Prefs::GetString(key) != "False";
}

void WriteSwitch(const char* key, bool on) {
    Prefs::SetString(key, on ? "True" : "False");
}

}  // namespace

void AudioManager::Awake() {
    Instance = this;
    GetNode().KeepAcrossScenes();
}

bool AudioManager::Init() {
    // Goes through the setter so that the music is frozen or released at once. The sound switch
    // can be a plain assignment, as it is read whenever a sound starts.
    SetBgmEnabled(ReadSwitch(SAVE_KEY_GAME_BGM));
    mSoundEnable = ReadSwitch(SAVE_KEY_GAME_SOUND);
    return true;
}

void AudioManager::SetMusicVoice() const {
    WriteSwitch(SAVE_KEY_GAME_BGM, mBgmEnable);
    WriteSwitch(SAVE_KEY_GAME_SOUND, mSoundEnable);
}

void AudioManager::SetBgmEnabled(bool enabled) {
    mBgmEnable = enabled;
    Audio::SetMusicFrozen(!enabled);
}

void AudioManager::PlayBgMusic(std::string_view audioPath, bool loop, float volume) {
    if (!Instance || audioPath.empty()) return;
    // The old music stops before the new clip is loaded, so a missing clip leaves silence. The
    // music switch is not tested here, as it acts through SetMusicFrozen alone.
    Audio::StopMusic();
    if (const Sound clip = LoadClip(audioPath)) Audio::PlayMusic(clip, loop, volume);
}

void AudioManager::StopBgMusic() {
    Audio::StopMusic();
}

void AudioManager::PauseMusic() {
    Audio::PauseMusic();
}

void AudioManager::ResumePause() {
    Audio::ResumeMusic();
}

void AudioManager::PlayDefaultClickSound() {
    PlaySound("Sound/defaultButton");
}

void AudioManager::PlaySound(std::string_view audioPath, bool isDuplicate, float volume) {
    // Counted and reported before the switch and `Instance` are tested, so that tools also notice
    // requests that stay silent.
    ++sSoundsAsked;
    if (sPathAsked) sPathAsked(audioPath);
    if (Instance && Instance->mSoundEnable && !audioPath.empty())
        Instance->StartSound(LoadClip(audioPath), isDuplicate, volume);
}

void AudioManager::PlaySound(const Sound& audioClip) {
    ++sSoundsAsked;
    if (Instance && Instance->mSoundEnable) Instance->StartSound(audioClip, true, 1);
}

void AudioManager::StartSound(const Sound& clip, bool isDuplicate, float volume) {
    if (!clip || (!isDuplicate && HasDuplicateSound(SoundName(clip)))) return;
    const double now = Time::RealElapsed();
    // Ended sounds are dropped only when another one starts. In between they stay in the list,
    // which is why FindSound compares endsAt itself.
    std::erase_if(mSounds, [now](const PlayingSound& sound) { return sound.endsAt <= now; });
    // The end is reckoned from the clip's length: a clip of 0.5 seconds started at 10.0 counts as
    // playing until 10.5.
    mSounds.push_back({SoundName(clip), Audio::Play(clip, volume), now + clip.Length()});
}

void AudioManager::StopSound(std::string_view audioPath) {
    if (!Instance || audioPath.empty()) return;
    const Sound clip = LoadClip(audioPath);
    if (const PlayingSound* sound = clip ? Instance->FindSound(SoundName(clip)) : nullptr) Audio::Stop(sound->voice);
}

bool AudioManager::HasDuplicateSound(std::string_view soundName) const {
    return FindSound(soundName) != nullptr;
}

// Finds the oldest match, since new sounds are appended. The pointer holds only until mSounds next
// changes.
const AudioManager::PlayingSound* AudioManager::FindSound(std::string_view soundName) const {
    const auto found = std::ranges::find_if(mSounds, [&](const PlayingSound& sound) {
        return sound.name == soundName && sound.endsAt > Time::RealElapsed();
    });
    return found == mSounds.end() ? nullptr : &*found;
}

}  // namespace gf
