/*
 * Keeps the table of script commands, runs lines against it and reads words and numbers for the
 * commands. Each ScriptCommand enters its function under its name when constructed; RunScriptLine
 * takes the first word as that name and passes on the trimmed rest. Bad input ends in a
 * PlaytestFailure.
 */
#include "playtest/script/Script.h"

#include <fmt/core.h>

#include <limits>

#include "engine/core/Strings.h"

namespace gf {
namespace {

std::map<std::string, ScriptCommand::Run, std::less<>>& Commands() {
    // Built on first use, because commands in other source files register during static
    // initialization, whose order across files is not fixed.
    static std::map<std::string, ScriptCommand::Run, std::less<>> commands;
    return commands;
}

}  // namespace

ScriptCommand::ScriptCommand(std::string name, Run run) {
    // A second command of the same name replaces the first.
    Commands()[std::move(name)] = std::move(run);
}

void RunScriptLine(Driver& driver, std::string_view line) {
    const std::string_view name = TakeWord(line);
    const auto command = Commands().find(name);
    if (command == Commands().end()) throw PlaytestFailure(fmt::format("there is no command {}", name));
    command->second(driver, line);
}

std::string_view TakeWord(std::string_view& text) {
    text = Strings::Trim(text);
    // With no space left, find gives npos and the word is the whole text; empty text gives an
    // empty word.
    const std::string_view word = text.substr(0, text.find(' '));
    text = Strings::Trim(text.substr(word.size()));
    return word;
}

int TakeInteger(std::string_view& text) {
    const int64_t number = TakeInteger64(text);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw PlaytestFailure(fmt::format("{} does not fit in 32 bits", number));
    return static_cast<int>(number);
}

int64_t TakeInteger64(std::string_view& text) {
    const std::string_view word = TakeWord(text);
    if (const std::optional<long long> number = Strings::ToInteger(word)) return *number;
    throw PlaytestFailure(fmt::format("\"{}\" is not a whole number", word));
}

double ReadNumber(std::string_view text) {
    if (const std::optional<double> number = Strings::ToReal(text)) return *number;
    throw PlaytestFailure(fmt::format("\"{}\" is not a number", text));
}

}  // namespace gf
