// Writes the manual page: the template's text, with the options and settings read from the same description that
// `goldfeather --help` prints. Usage: manual TEMPLATE OUTPUT
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/CommandLine.h"
#include "engine/core/BuildInfo.h"

namespace {

// Roff reads a leading dot or quote as a request, and a backslash as an escape; a hyphen is printed as a minus sign
// only when escaped, which lets a reader copy an option as it is shown.
std::string Roff(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else if (c == '"')
            out += "\\(dq";
        else
            out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

std::string Entry(const CLI::Option& option) {
    std::string names;
    for (const std::string& name : option.get_snames())
        names += fmt::format("{}\\fB\\-{}\\fR", names.empty() ? "" : ", ", name);
    for (const std::string& name : option.get_lnames())
        names += fmt::format("{}\\fB{}\\fR", names.empty() ? "" : ", ", Roff("--" + name));
    std::string value = option.get_type_name();
    if (!value.empty()) names += fmt::format(" \\fI{}\\fR{}", value, option.get_expected_max() > 1 ? " ..." : "");
    std::string text = option.get_description();
    if (!option.get_default_str().empty()) text += fmt::format(" (default: {})", option.get_default_str());
    return fmt::format(".TP\n{}\n{}\n", names, Roff(text));
}

// The options in the order that --help lists them, each group under a heading of its own.
std::string Options(const CLI::App& command) {
    std::vector<std::string> groups;
    for (const CLI::Option* option : command.get_options())
        if (std::find(groups.begin(), groups.end(), option->get_group()) == groups.end())
            groups.push_back(option->get_group());
    std::string out;
    for (const std::string& group : groups) {
        if (group != groups.front()) out += fmt::format(".SS {}\n", Roff(group));
        for (const CLI::Option* option : command.get_options())
            if (option->get_group() == group) out += Entry(*option);
    }
    return out;
}

void Replace(std::string& text, const std::string& mark, const std::string& with) {
    const size_t at = text.find(mark);
    if (at == std::string::npos) throw std::runtime_error("the template has no " + mark);
    text.replace(at, mark.size(), with);
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: manual TEMPLATE OUTPUT");
    CLI::App command("Goldfeather: catch, raise, breed and fight roosters.", "goldfeather");
    gf::Game::Options options;
    // The path as a reader's own folders give it, not as the machine that builds the page has it.
    std::string settingsFile = "~/.config/goldfeather/settings.toml";
    gf::DescribeCommandLine(command, options, settingsFile);

    std::ifstream in(argv[1]);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) throw std::runtime_error(fmt::format("cannot read {}", argv[1]));
    std::string page = text.str();
    Replace(page, "@VERSION@", gf::BuildInfo::Version());
    Replace(page, "@OPTIONS@", Options(command));
    std::ofstream out(argv[2]);
    out << page;
    if (!out.flush()) throw std::runtime_error(fmt::format("cannot write {}", argv[2]));
    return 0;
} catch (const std::exception& error) {
    std::cerr << "manual: " << error.what() << '\n';
    return 1;
}
