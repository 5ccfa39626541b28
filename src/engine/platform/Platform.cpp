#include "engine/platform/Platform.h"

#include <SDL.h>
#include <langinfo.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <syslog.h>
#include <unistd.h>

#include <clocale>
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

// Starts a program looked up on the PATH, with these arguments and no shell; -1 where there is none, or it cannot be
// started. The lookup and the start both fail here, before the call returns, and not only in the child.
pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> words{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) words.push_back(const_cast<char*>(argument.c_str()));
    words.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, words.data(), environ) != 0) return -1;
    return child;
}

// The desktop's own dialog tools, asked in this order. They draw in the desktop's fonts; SDL's box draws in the X
// server's core fonts, which may hold no Chinese.
struct DialogTool {
    const char* program;
    std::vector<std::string> (*arguments)(const std::string& title, const std::string& message);
};
constexpr DialogTool kDialogTools[] = {
    // Without markup the message shows as it stands, angle brackets, ampersands and backslashes included.
    {"zenity",
     [](const std::string& title, const std::string& message) -> std::vector<std::string> {
         return {"--error", "--no-markup", "--title=" + title, "--text=" + message};
     }},
    {"kdialog",
     [](const std::string& title, const std::string& message) -> std::vector<std::string> {
         return {"--title", title, "--error", message};
     }},
};

// The message is UTF-8 whatever the player's language. In a locale that cannot hold it, or one that is named but not
// installed, zenity refuses its arguments and SDL's box leaves out every Chinese line.
void UseUtf8Locale() {
    if (!std::setlocale(LC_ALL, "") || std::string_view(::nl_langinfo(CODESET)) != "UTF-8")
        ::setenv("LC_ALL", "C.UTF-8", 1);
}

// The first dialog tool found, else SDL's box in a process of its own, so that each is watched alike; -1 where none
// could be started.
pid_t StartBox(const std::string& title, const std::string& message) {
    for (const DialogTool& tool : kDialogTools)
        if (const pid_t box = Spawn(tool.program, tool.arguments(title, message)); box > 0) return box;
    const pid_t box = ::fork();
    if (box == 0)
        ::_exit(SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0 ? 0 : 1);
    return box;
}

// What became of a box within a time: answered (closed by the player), failed (such as one that could not reach the
// display), or still waiting.
enum class BoxState { Answered, Failed, Waiting };
BoxState WaitForBox(pid_t box, int milliseconds) {
    constexpr int kPollMilliseconds = 50;
    for (int waited = 0; waited < milliseconds; waited += kPollMilliseconds) {
        int status = 0;
        if (::waitpid(box, &status, WNOHANG) == box)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? BoxState::Answered : BoxState::Failed;
        SDL_Delay(kPollMilliseconds);
    }
    return BoxState::Waiting;
}

// In a process group of its own with the box, since a box may start a process of its own too: a termination signal,
// or the game's end, takes the whole group down.
[[noreturn]] void ShowBoxAndExit(pid_t game, const std::string& title, const std::string& message) {
    ::setpgid(0, 0);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { ::kill(0, SIGKILL); });
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != game) ::_exit(0);
    // Nothing of the game's lives on in the box: no lock on the save, no connection.
    ::close_range(3, ~0U, 0);
    UseUtf8Locale();
    // A launcher shows no terminal, so a reason that no box showed the player goes to the system log. A box can also
    // wait unseen, on a display that maps no window or a tool that waits for a service, and nothing here can see a
    // window appear: one not answered within a few seconds is given up as the only word, and the reason is logged
    // while it stays up for the rest of its time.
    constexpr int kUnseenMilliseconds = 3'000;
    const pid_t box = StartBox(title, message);
    const BoxState early = box < 0 ? BoxState::Failed : WaitForBox(box, kUnseenMilliseconds);
    if (early != BoxState::Answered) {
        ::openlog("goldfeather", LOG_PID, LOG_USER);
        ::syslog(LOG_ERR, "%s: %s", title.c_str(), message.c_str());
    }
    if (early == BoxState::Waiting) WaitForBox(box, kErrorBoxMilliseconds - kUnseenMilliseconds);
    // Whatever the box left running ends with it.
    ::kill(0, SIGKILL);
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
    // The box ends itself in its time and tells the log; this is only in case it cannot.
    constexpr int kPollMilliseconds = 50, kGraceMilliseconds = 5'000;
    for (int waited = 0; waited < kErrorBoxMilliseconds + kGraceMilliseconds && !Engine::IsQuitRequested();
         waited += kPollMilliseconds) {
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
    const pid_t child = Spawn(program, arguments);
    if (child < 0) return false;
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
