#pragma once

#include "engine/audio/Sound.h"

// One piece of music and any number of overlapping effects. Volumes run from 0 to 1. Without a sound device, and for
// an empty Sound, everything here works and stays silent.
namespace gf::Audio {

// Answers whether there is a device.
bool Open();
void Close();

// Replaces the music, at its volume from the start, and ends a pause.
void PlayMusic(Sound music, bool loop, float volume = 1);
void StopMusic();
void PauseMusic();
void ResumeMusic();
// The player's switch. Frozen music keeps its place; unlike a pause, this outlasts PlayMusic and ResumeMusic.
void SetMusicFrozen(bool frozen);
// There is music, and it is neither paused nor frozen.
bool IsMusicPlaying();

// Names one playing of an effect. Never 0.
using Voice = int;
Voice Play(Sound effect, float volume = 1);

// The rest of the designed surface, kept for completeness: nothing in the game calls these.
// Does nothing once the effect has ended.
void Stop(Voice voice);

// Seams for the tests: nothing in the game calls these.
// The volume of the music playing, as PlayMusic set it.
float MusicVolume();

}  // namespace gf::Audio
