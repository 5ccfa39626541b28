#include "engine/platform/Platform.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <syslog.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "engine/Engine.h"
#include "engine/core/BuildInfo.h"
#include "engine/render/Window.h"
#include "engine/storage/SaveFolder.h"
#include "engine/ui/Canvas.h"

namespace gf::Platform {
namespace {

namespace fs = std::filesystem;

std::string gDataFolder, gLastUrl;
// Stands in for the desktop's while there is no window.
std::string gClipboard;

// Long enough to read the reason, short enough that a script that started the game goes on.
constexpr int kErrorBoxMilliseconds = 30'000;

// The game's folder below the XDG variable's, or below HOME; empty when neither names one.
std::string UserFolder(const char* variable, const char* belowHome) {
    const char* base = SDL_getenv(variable);
    const char* home = SDL_getenv("HOME");
    if (base && *base == '/') return fs::path(base) / "goldfeather";
    if (home && *home == '/') return fs::path(home) / belowHome / "goldfeather";
    return {};
}

// A folder that cannot be made is reported by whoever then fails to write in it.
std::string Made(const std::string& folder) {
    SaveFolder::MakeFolders(folder);
    return folder;
}

// The freedesktop opener, which hands an address to the browser that the user chose.
constexpr const char* kUrlOpener = "xdg-open";

bool IsOnDesktop() {
    return Window::Current() && !Window::Current()->IsOffscreen();
}

// In a process group of its own, since the message box may start a process of its own too: a termination signal, or
// the game's end, takes the whole group down.
[[noreturn]] void ShowBoxAndExit(pid_t game, const std::string& title, const std::string& message) {
    ::setpgid(0, 0);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { ::kill(0, SIGKILL); });
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != game) ::_exit(0);
    // Nothing of the game's lives on in the box: no lock on the save, no connection.
    ::close_range(3, ~0U, 0);
    // SDL asks zenity for the box, then draws one of its own on X11, which needs the server's core fonts. Where neither
    // can be had the reason still reaches the player's system log, since a launcher shows no terminal.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0) {
        ::openlog("goldfeather", LOG_PID, LOG_USER);
        ::syslog(LOG_ERR, "%s: %s", title.c_str(), message.c_str());
    }
    ::_exit(0);
}

}  // namespace

void SetDataFolder(std::string folder) {
    gDataFolder = std::move(folder);
}

std::string DataFolder() {
    if (!gDataFolder.empty()) return Made(gDataFolder);
    // The working folder would be a different one from start to start.
    const std::string folder = UserFolder("XDG_DATA_HOME", ".local/share");
    if (folder.empty())
        throw std::runtime_error("neither XDG_DATA_HOME nor HOME names a folder; name one with --data-dir");
    return Made(folder);
}

std::string CacheFolder() {
    return Made(DataFolder() + "/cache");
}

std::string ConfigFolder() {
    return UserFolder("XDG_CONFIG_HOME", ".config");
}

std::string ShareFolder() {
    return (fs::canonical("/proc/self/exe").parent_path() / BuildInfo::ShareFolderFromProgram()).lexically_normal();
}

std::string Language() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> best(SDL_GetPreferredLocales(), &SDL_free);
    if (!best || !best->language) return {};
    return best->country ? std::string(best->language) + "_" + best->country : best->language;
}

std::string ClipboardText() {
    if (!IsOnDesktop()) return gClipboard;
    return std::unique_ptr<char, decltype(&SDL_free)>(SDL_GetClipboardText(), &SDL_free).get();
}

void SetClipboardText(const std::string& text) {
    gClipboard = text;
    if (IsOnDesktop()) SDL_SetClipboardText(text.c_str());
}

void ShowErrorBox(const std::string& title, const std::string& message) {
    // At a terminal the message has been read there.
    if (::isatty(STDERR_FILENO)) return;
    const pid_t game = ::getpid();
    const pid_t box = ::fork();
    if (box < 0) return;
    if (box == 0) ShowBoxAndExit(game, title, message);
    ::setpgid(box, box);
    constexpr int kPollMilliseconds = 50;
    for (int waited = 0; waited < kErrorBoxMilliseconds && !Engine::IsQuitRequested(); waited += kPollMilliseconds) {
        if (::waitpid(box, nullptr, WNOHANG) == box) return;
        SDL_Delay(kPollMilliseconds);
    }
    ::kill(-box, SIGKILL);
    ::waitpid(box, nullptr, 0);
}

// SDL_OpenURL cannot tell: it answers success when the opener is missing, and the player would see nothing happen.
bool OpenUrl(const std::string& url) {
    gLastUrl = url;
    return IsOnDesktop() && StartProgram(kUrlOpener, {url});
}

bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> words{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) words.push_back(const_cast<char*>(argument.c_str()));
    words.push_back(nullptr);
    pid_t child = 0;
    // The lookup and the start both fail here, before the call returns, and not only in the child.
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, words.data(), environ) != 0) return false;
    // Waited for aside, so that it leaves nothing behind when it ends, however long it runs.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

const std::string& LastUrl() {
    return gLastUrl;
}

Rect SafeArea() {
    return {{}, kScreenSize};
}

void SetKeepAwake(bool keepAwake) {
    if (IsOnDesktop()) keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void BeginTextEntry(const Rect& screenRect) {
    if (IsOnDesktop()) Window::Current()->BeginTextEntry(screenRect);
}

void EndTextEntry() {
    if (IsOnDesktop()) SDL_StopTextInput();
}

}  // namespace gf::Platform
