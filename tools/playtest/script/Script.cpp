#include "playtest/script/Script.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace gf {
namespace {

std::map<std::string, ScriptCommand::Run, std::less<>>& Commands() {
    static std::map<std::string, ScriptCommand::Run, std::less<>> commands;
    return commands;
}

}  // namespace

ScriptCommand::ScriptCommand(std::string name, Run run) {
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
    const std::string_view word = text.substr(0, text.find(' '));
    text = Strings::Trim(text.substr(word.size()));
    return word;
}

int TakeInteger(std::string_view& text) {
    return static_cast<int>(ReadNumber(TakeWord(text)));
}

double ReadNumber(std::string_view text) {
    if (const std::optional<double> number = Strings::ToReal(text)) return *number;
    throw PlaytestFailure(fmt::format("\"{}\" is not a number", text));
}

}  // namespace gf
