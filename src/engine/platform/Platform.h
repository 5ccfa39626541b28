#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

// What the game needs of the machine round it.
namespace gf::Platform {

// The game's own folders, made on demand; the cache folder lies inside the data folder. Without a folder set, the data
// folder is the user's, and asking for it throws std::runtime_error when neither XDG_DATA_HOME nor HOME names one.
void SetDataFolder(std::string folder);
std::string DataFolder();
std::string CacheFolder();
// Where the user keeps the game's settings; empty when neither XDG_CONFIG_HOME nor HOME names a folder.
std::string ConfigFolder();
// Holds assets/ and generated/.
std::string ShareFolder();

std::string ClipboardText();
void SetClipboardText(const std::string& text);
// Hands the address to the desktop's opener as one value. Without a window nothing is opened, and it answers false; it
// answers false too where the desktop has no opener, or it cannot be started.
bool OpenUrl(const std::string& url);
// Starts a program looked up on the PATH, with these arguments, and leaves it running. False when there is no such
// program or it cannot be started.
bool StartProgram(const std::string& program, const std::vector<std::string>& arguments);
// A window of its own, for an error that ends the program, when no terminal shows the message: the desktop's dialog
// tool's, else SDL's. Waits until it is closed, the game is asked to quit, or half a minute has passed, so that it
// never holds up a script for long. A message that no box showed, or that nobody closed, goes to the system log.
void ShowErrorBox(const std::string& title, const std::string& message);
// The part of the virtual screen that nothing covers; a window has no notch, so all of it.
Rect SafeArea();
void SetKeepAwake(bool keepAwake);
// Starts text entry, with the input method's panel beside that screen rectangle; or ends it.
void BeginTextEntry(const Rect& screenRect);
void EndTextEntry();

// The rest of the designed surface, kept for completeness: nothing in the game calls these.
// The language that the user likes best, such as "zh_CN" or "en"; empty when the system names none.
std::string Language();

// Seams for the tests: nothing in the game calls these.
// The last address asked for, opened or not.
const std::string& LastUrl();

}  // namespace gf::Platform
