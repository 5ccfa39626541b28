#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace gf {

// What a check throws when the game is not as it should be.
class PlaytestFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The command line of one run.
struct ToolArguments {
    std::vector<std::string> words;
    // By option name, without the dashes; the declared default where none was given.
    std::map<std::string, std::string> options;
    uint64_t seed = 1;
    // Prints the game's log as it is written.
    bool log = false;
    // A save to play on and keep, in place of a temporary one.
    std::string dataFolder;
    // The folder of the run that this process takes over after a restart.
    std::string resumeFolder;
    // All of it as given, to start the tool again with.
    std::vector<std::string> commandLine;

    int64_t Number(const std::string& option) const { return std::stoll(options.at(option)); }
};

// The closing line of JSON. A command fills it in as it goes, so that it is printed after a failure too.
class ToolReport {
public:
    double& operator[](const std::string& member);
    bool Has(const std::string& member) const { return mMembers.contains(member); }
    std::string ToJson() const;

private:
    std::vector<std::string> mOrder;
    std::map<std::string, double> mMembers;
};

// One command of the tool. Defining one at namespace scope adds it.
struct ToolCommand {
    struct Option {
        std::string name, defaultValue, help;
    };
    // Answers whether all was well.
    using Run = std::function<bool(const ToolArguments&, ToolReport&)>;

    ToolCommand(std::string name, std::string help, std::vector<Option> options, Run run);
    static const std::map<std::string, const ToolCommand*>& All();

    std::string help;
    std::vector<Option> options;
    Run run;
};

// The words as a new process takes them: pointers into `words`, and a null at the end.
std::vector<char*> ArgumentVector(std::vector<std::string>& words);

}  // namespace gf
