#pragma once

#include <string>

#include "app/Game.h"

namespace CLI {
class App;
}

namespace gf {

// The game's options and settings as the command line takes them. `--help` and the manual page are both read from
// this one description, so that they cannot disagree.
void DescribeCommandLine(CLI::App& command, Game::Options& options, std::string& settingsFile);

// The group under which the settings stand, apart from the options that only the command line takes.
inline constexpr const char* kSettingsGroup = "Settings (also as name = \"value\" in the TOML settings file)";

}  // namespace gf
