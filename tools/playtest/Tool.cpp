/*
 * Keeps the registry that commands enter from their constructors, and writes the numbers of a
 * report in the order they were first touched.
 */
#include "playtest/Tool.h"

#include <fmt/core.h>

#include <cmath>

namespace gf {
namespace {

std::map<std::string, const ToolCommand*>& Commands() {
    // Local, so that it exists before the first command registers, whichever source file is
    // initialised first.
    static std::map<std::string, const ToolCommand*> commands;
    return commands;
}

}  // namespace

double& ToolReport::operator[](const std::string& member) {
    if (!mMembers.contains(member)) mOrder.push_back(member);
    return mMembers[member];
}

std::string ToolReport::ToJson() const {
    std::string members;
    for (const std::string& name : mOrder) {
        members +=
            fmt::format("{}\"{}\": {}", members.empty() ? "" : ", ", name, std::round(mMembers.at(name) * 1000) / 1000);
    }
    return "{" + members + "}";
}

ToolCommand::ToolCommand(std::string name, std::string help, std::vector<Option> options, Run run)
    : help(std::move(help)), options(std::move(options)), run(std::move(run)) {
    // The registry keeps the bare address, so a command must neither move nor die while it can be
    // looked up; a repeated name replaces the earlier entry.
    Commands()[std::move(name)] = this;
}

const std::map<std::string, const ToolCommand*>& ToolCommand::All() {
    return Commands();
}

std::vector<char*> ArgumentVector(std::vector<std::string>& words) {
    std::vector<char*> pointers(words.size() + 1, nullptr);
    for (size_t i = 0; i < words.size(); ++i) pointers[i] = words[i].data();
    return pointers;
}

}  // namespace gf
