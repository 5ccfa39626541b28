/*
 * Describes the command line to CLI11 by binding each option to a variable of the caller. Parsing
 * later writes straight into options and settingsFile, so both must outlive the parse.
 */
#include "app/CommandLine.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/core/BuildInfo.h"
#include "engine/core/Strings.h"

namespace gf {
namespace {

// Each key is checked by Settings::Refusal, whose empty answer is also what CLI11 takes for a
// valid value.
void DescribeSettings(CLI::App& command, Settings& settings) {
    settings.ForEachKey([&command](const char* key, auto& value, const char* help) {
        command.add_option(fmt::format("--{}", key), value, help)
            ->group(kSettingsGroup)
            ->check([key](const std::string& text) { return Settings::Refusal(key, text); });
    });
}

}  // namespace

void DescribeCommandLine(CLI::App& command, Game::Options& options, std::string& settingsFile) {
    command.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("{}\nRun with --help for more information.\n", Strings::Printable(error.what()));
    });
    command.set_version_flag("--version", fmt::format("Goldfeather {}", BuildInfo::Version()));
    // The help shows the value that settingsFile holds at this moment, so the caller fills in the
    // default path first.
    command.add_option("--settings", settingsFile, "The settings file")->capture_default_str();
    command.add_option("--data-dir", options.dataFolder, "Keep the save in this folder");
    command.add_option("--seed", options.seed, "Seed of all chance");
    command.add_option("--scene", options.firstScene, "The first scene; TestSkill leads to the skill bench");
    DescribeSettings(command, options.settings);
}

}  // namespace gf
