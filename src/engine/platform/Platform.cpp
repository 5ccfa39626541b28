#include "engine/platform/Platform.h"

#include <SDL.h>

#include <filesystem>

#include "engine/core/BuildInfo.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"

namespace gf::Platform {
namespace {

namespace fs = std::filesystem;

std::string gDataFolder, gLastUrl;
// Stands in for the desktop's while there is no window.
std::string gClipboard;

std::string UserFolder(const char* variable, const char* belowHome) {
    const char* base = SDL_getenv(variable);
    const char* home = SDL_getenv("HOME");
    return (base && *base == '/' ? fs::path(base) : fs::path(home ? home : ".") / belowHome) / "goldfeather";
}

// A folder that cannot be made is reported by whoever then fails to write in it.
std::string Made(const std::string& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

bool IsOnDesktop() {
    return Window::Current() && !Window::Current()->IsOffscreen();
}

}  // namespace

void SetDataFolder(std::string folder) {
    gDataFolder = std::move(folder);
}

std::string DataFolder() {
    return Made(gDataFolder.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : gDataFolder);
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
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

bool OpenUrl(const std::string& url) {
    gLastUrl = url;
    return IsOnDesktop() && SDL_OpenURL(url.c_str()) == 0;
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
