#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "playtest/Driver.h"

namespace gf {

// One command of the script language (see docs/playtest.md). Defining one at namespace scope adds it.
struct ScriptCommand {
    // `rest` is the line after the command's name.
    using Run = std::function<void(Driver& driver, std::string_view rest)>;

    ScriptCommand(std::string name, Run run);
};

// Runs one line of a script.
void RunScriptLine(Driver& driver, std::string_view line);

// Takes the first word off the text.
std::string_view TakeWord(std::string_view& text);
// Takes the first word off the text, as a whole number; throws if it is none, or if it does not fit an int.
int TakeInteger(std::string_view& text);
// The same for any 64-bit number.
int64_t TakeInteger64(std::string_view& text);
// The whole text as a number; throws otherwise.
double ReadNumber(std::string_view text);

}  // namespace gf
