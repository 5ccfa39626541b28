#pragma once

#include <cstdint>
#include <string>

#include "app/Settings.h"

// The game's life apart from its window, shared by the real program and the playtest tool.
namespace gf::Game {

struct Options {
    // Empty for the user's own.
    std::string dataFolder;
    uint64_t seed = 0;
    // Empty for none.
    std::string firstScene = "StartScene";
    Settings settings;
};

// Opens the save and asks for the first scene, which the next frame loads. Throws when the game cannot run.
void Start(const Options& options);

// Saves and takes everything down.
void Stop();

}  // namespace gf::Game
