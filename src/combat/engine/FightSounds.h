#pragma once

#include <array>

namespace gf::Brav::Combat::FightSounds {

// The sounds that the fight itself plays, whatever the fighters' skills: what their records name is loaded with them.
inline constexpr const char* kSoftHit = "Sound/SoftAttacked";
inline constexpr const char* kFall = "Sound/Fall";
inline constexpr const char* kJump = "Sound/Jump";
inline constexpr const char* kWin = "Sound/battleWin";
inline constexpr const char* kLose = "Sound/battleLose";

inline constexpr std::array kAll{kSoftHit, kFall, kJump, kWin, kLose};

}  // namespace gf::Brav::Combat::FightSounds
