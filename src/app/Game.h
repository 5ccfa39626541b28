#pragma once

#include <cstdint>
#include <stdexcept>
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

// Why the game does not start: what() for the terminal, and the same in the player's language for the message box.
struct Refusal : std::runtime_error {
    Refusal(const std::string& reason, std::string forPlayer)
        : std::runtime_error(reason), forPlayer(std::move(forPlayer)) {}
    std::string forPlayer;
};

// Opens the save and asks for the first scene, which the next frame loads. Throws when the game cannot run: a Refusal
// when the save cannot be had.
void Start(const Options& options);

// Saves and takes everything down.
void Stop();

}  // namespace gf::Game
