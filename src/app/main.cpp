#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>
#include <set>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/audio/Audio.h"
#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Signals.h"
#include "engine/render/Window.h"
#include "engine/storage/Prefs.h"

namespace gf {
namespace {

// Whatever a file, the command line or the system said goes to the terminal escaped, so that it can neither clear the
// screen nor retitle the window.
void Tell(std::string_view text) {
    fmt::print(stderr, "goldfeather: {}\n", Strings::Printable(text));
}

// What the command line gave wins over the file.
void ReadSettingsFile(const CLI::App& command, const std::string& file, Settings& settings) {
    std::set<std::string> given;
    settings.ForEachKey([&](const char* key, const auto&, const char*) {
        if (command.count(fmt::format("--{}", key)) > 0) given.insert(key);
    });
    try {
        for (const std::string& warning : settings.Read(file, given)) Tell(warning);
    } catch (const std::runtime_error& error) {
        // The reason names the file, the line and the key, which the player needs to mend it.
        throw Game::Refusal(error.what(), fmt::format("设置有误，游戏没有启动：\n{}", error.what()));
    }
}

// Started from a launcher, the game has no terminal to print to, so the player is also told in a box. The store's lock
// goes first, so that the next start is not told that this one is still running.
void Refuse(const std::string& reason, const std::string& forPlayer) {
    Tell(reason);
    Prefs::Close();
    Platform::ShowErrorBox("金羽村 Goldfeather", forPlayer);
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
    const std::string configFolder = gf::Platform::ConfigFolder();
    std::string settingsFile = configFolder.empty() ? "" : configFolder + "/settings.toml";
    gf::DescribeCommandLine(command, options, settingsFile);
    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int status = command.exit(error);
        // Printed already.
        if (status != 0)
            gf::Platform::ShowErrorBox("金羽村 Goldfeather", fmt::format("命令行有误：\n{}", error.what()));
        return status;
    }
    if (!settingsFile.empty()) gf::ReadSettingsFile(command, settingsFile, options.settings);
    gf::Play(options);
    return 0;
} catch (const gf::Game::Refusal& refusal) {
    gf::Refuse(refusal.what(), refusal.forPlayer);
    return 1;
} catch (const std::exception& error) {
    gf::Refuse(error.what(), fmt::format("金羽村无法启动：\n{}", error.what()));
    return 1;
}
