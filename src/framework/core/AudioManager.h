#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"

namespace gf {

// Music and one-shot sounds, with a stored switch for each. It survives scene changes. The static operations act on
// `Instance` and do nothing without one.
class AudioManager : public Component {
public:
    static constexpr const char* SAVE_KEY_GAME_BGM = "SAVE_KEY_GAME_BGM";
    static constexpr const char* SAVE_KEY_GAME_SOUND = "SAVE_KEY_GAME_SOUND";

    static inline Ref<AudioManager> Instance;

    // Every button handler begins with this.
    static void PlayDefaultClickSound();
    // Without `isDuplicate`, a sound that is still playing does not start again.
    static void PlaySound(std::string_view audioPath, bool isDuplicate = true, float volume = 1);
    static void PlaySound(const Sound& audioClip);
    // How many sounds the game has asked for, switched off or not: a tool checks by it that a tap is heard.
    static int64_t SoundsAsked() { return sSoundsAsked; }
    // Hears the path of every sound asked for by path, switched off or not: a tool checks by it what plays.
    static inline std::function<void(std::string_view audioPath)> sPathAsked;

    static void PlayBgMusic(std::string_view audioPath, bool loop = true, float volume = 0.5f);
    static void PauseMusic();
    static void ResumePause();

    // Reads both switches from the preference store.
    bool Init();
    // Writes both switches to the preference store, without flushing it.
    void SetMusicVoice() const;

    // Switched off, the music freezes where it is and later goes on from there.
    bool IsBgmEnabled() const { return mBgmEnable; }
    void SetBgmEnabled(bool enabled);
    // Affects the sounds started from now on.
    bool mSoundEnable = true;

    // A playing sound is called "Sound_" and the name of its clip.
    bool HasDuplicateSound(std::string_view soundName) const;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    // Stops the oldest playing instance of that clip.
    static void StopSound(std::string_view audioPath);
    static void StopBgMusic();
    // Sounds are short and always play to their end.
    void StopAllSound() {}
    void Deinit() {}

protected:
    void Awake() override;
    void Start() override { Init(); }

private:
    struct PlayingSound {
        std::string name;
        Audio::Voice voice;
        double endsAt;  // Real time.
    };

    const PlayingSound* FindSound(std::string_view soundName) const;
    void StartSound(const Sound& clip, bool isDuplicate, float volume);

    static inline int64_t sSoundsAsked = 0;
    std::vector<PlayingSound> mSounds;
    bool mBgmEnable = true;
};

}  // namespace gf
