#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/Game.h"
#include "engine/audio/Audio.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Signals.h"
#include "engine/render/Window.h"

namespace gf {
namespace {

void DescribeSettings(CLI::App& command, Settings& settings) {
    const auto add = [&command](const char* name, auto& value, const char* help) {
        command.add_option(name, value, help)->group("Settings (also as name = \"value\" lines in the settings file)");
    };
    add("--server", settings.serverAddress, "Base address of a game server");
    add("--time-server", settings.timeServers,
        "SNTP servers, as host or host:port; without any the device clock is trusted");
    add("--android-ad-id", settings.androidAdId, "The publisher's ad identifier for Android");
    add("--ios-ad-id", settings.iosAdId, "The publisher's ad identifier for iOS");
    add("--community-number", settings.community.groupNumber, "Number of the players' chat group");
    add("--community-key", settings.community.groupKey, "Join key of that group");
    add("--community-scheme", settings.community.linkScheme, "Scheme of the messenger's links");
    add("--community-origin", settings.community.webOrigin, "Origin of the messenger's web service");
}

void DescribeOptions(CLI::App& command, Game::Options& options) {
    command.set_version_flag("--version", fmt::format("Goldfeather {}", BuildInfo::Version()));
    command.set_config("--settings", Platform::ConfigFolder() + "/settings.toml", "The settings file");
    command.add_option("--data-dir", options.dataFolder, "Keep the save in this folder");
    command.add_option("--seed", options.seed, "Seed of all chance");
    command.add_option("--scene", options.firstScene, "The first scene; TestSkill leads to the skill bench");
    DescribeSettings(command, options.settings);
}

void Play(const Game::Options& options) {
    Signals::QuitOnTermination();
    Log::SetEnabled(BuildInfo::IsDeveloperBuild());
    Game::Start(options);
    Window window({.title = "金羽村 Goldfeather"});
    window.SetIcon("Art/Icon/Rooster");
    Audio::Open();
    window.Run();
    Game::Stop();
    Audio::Close();
}

}  // namespace
}  // namespace gf

int main(int argc, char** argv) try {
    CLI::App command("Goldfeather: catch, raise, breed and fight roosters.", "goldfeather");
    gf::Game::Options options{.seed = std::random_device()()};
    gf::DescribeOptions(command, options);
    CLI11_PARSE(command, argc, argv);
    gf::Play(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "goldfeather: {}\n", error.what());
    return 1;
}
