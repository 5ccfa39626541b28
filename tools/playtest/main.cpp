/*
 * Turns the command line into one call of a playtest command and its result into an exit code.
 * Each command becomes a subcommand with its own arguments, which the parser fills in place before
 * Run receives them.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "playtest/Tool.h"

namespace gf {
namespace {

void Describe(CLI::App& parser, const ToolCommand& command, ToolArguments& arguments) {
    parser.add_option("words", arguments.words, "The files or paths that the command works on");
    parser.add_option("--seed", arguments.seed, "Seed of all chance");
    parser.add_flag("--log", arguments.log, "Print the game's log");
    parser.add_option("--data-dir", arguments.dataFolder, "Play on the save in this folder, and keep it");
    // An empty group keeps this option out of the help text.
    parser.add_option("--resume", arguments.resumeFolder)->group("");
    for (const ToolCommand::Option& option : command.options) {
        // The assignment yields the stored entry itself, so the option is bound to it and shows
        // the default just written.
        parser.add_option("--" + option.name, arguments.options[option.name] = option.defaultValue, option.help)
            ->capture_default_str();
    }
}

// The report is printed even after an exception, and the code is 0 only if the command returned
// true.
int Run(const ToolCommand& command, const ToolArguments& arguments) {
    ToolReport report;
    bool passed = false;
    try {
        passed = command.run(arguments, report);
    } catch (const std::exception& error) {
        fmt::print("FAILED: {}\n", error.what());
    }
    fmt::print("{}\n", report.ToJson());
    return passed ? 0 : 1;
}

}  // namespace
}  // namespace gf

int main(int argc, char** argv) try {
    // Line buffering brings out each finished line at once, even into a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    CLI::App parser("Plays Goldfeather without a window. See docs/playtest.md.", "playtest");
    parser.require_subcommand(1);
    // The parser keeps references into these entries, and a map does not move them as more are
    // added.
    std::map<std::string, gf::ToolArguments> arguments;
    for (const auto& [name, command] : gf::ToolCommand::All()) {
        gf::Describe(*parser.add_subcommand(name, command->help), *command, arguments[name]);
    }
    CLI11_PARSE(parser, argc, argv);
    // Exactly one subcommand is required, so front is valid here.
    const std::string chosen = parser.get_subcommands().front()->get_name();
    arguments[chosen].commandLine.assign(argv, argv + argc);
    return gf::Run(*gf::ToolCommand::All().at(chosen), arguments[chosen]);
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
}
