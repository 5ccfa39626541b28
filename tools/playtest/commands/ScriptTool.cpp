/*
 * Plays a text script against the game, one command per line. The script is first read whole,
 * includes spliced in, and its lines are then run in order from a position kept in the driver's
 * memory, which lets a run carry on after a restart midway. One optional album serves both the
 * player and the `shot` command, and its contact sheets are written whether the script passes or
 * fails.
 */
#include <fmt/core.h>

#include <fstream>

#include "engine/core/Strings.h"
#include "playtest/Album.h"
#include "playtest/script/Script.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

struct Line {
    std::string text, place;
};

// Absent unless pictures were asked for.
std::optional<Album> gAlbum;

void ReadLines(const fs::path& file, std::vector<Line>& lines) {
    std::ifstream stream(file);
    if (!stream) throw PlaytestFailure("cannot read " + file.string());
    int number = 0;
    for (std::string raw; std::getline(stream, raw);) {
        ++number;
        // A trailing comment needs a space on both sides of its #, so `a#b` survives. Where there
        // is none, find gives npos and substr keeps the whole line.
        const std::string_view text = Strings::Trim(std::string_view(raw).substr(0, raw.find(" # ")));
        std::string_view rest = text;
        if (TakeWord(rest) == "include") {
            // The path is relative to the including file, and the included lines keep their own
            // file and number for messages.
            ReadLines(file.parent_path() / rest, lines);
        } else if (!text.empty() && !text.starts_with('#')) {
            lines.push_back({std::string(text), fmt::format("{}:{}", file.string(), number)});
        }
    }
}

bool Play(Driver& driver, const std::vector<Line>& lines, ToolReport& report) {
    if (driver.WasRestarted()) driver.Start();
    for (int64_t& next = driver.Memory()["next line"]; next < std::ssize(lines);) {
        // Moved on before the line runs, so that a line which restarts the game is not played
        // again when the run resumes.
        const Line& line = lines[next++];
        report["steps"] = static_cast<double>(next);
        try {
            RunScriptLine(driver, line.text);
        } catch (const std::exception& error) {
            if (gAlbum) gAlbum->Take(driver, "failure");
            fmt::print("FAILED {}: {}: {}\n", line.place, line.text, error.what());
            return false;
        }
    }
    return true;
}

bool RunScript(const ToolArguments& arguments, ToolReport& report) {
    if (arguments.words.size() != 1) throw PlaytestFailure("name one script");
    const fs::path file = arguments.words.front();
    std::vector<Line> lines;
    ReadLines(file, lines);
    Driver driver(arguments);
    if (const std::string& folder = arguments.options.at("shots"); !folder.empty()) {
        gAlbum.emplace(folder / file.stem());
        // A resumed run must keep the pictures taken before the restart.
        if (!driver.WasRestarted()) gAlbum->Clear();
    }
    const bool passed = Play(driver, lines, report);
    if (gAlbum) gAlbum->WriteSheets();
    return passed;
}

const ScriptCommand kShot("shot", [](Driver& driver, std::string_view name) {
    // Whether or not it is taken, so that a script plays the same either way.
    driver.Step();
    if (gAlbum) gAlbum->Take(driver, name);
});

const ToolCommand kScript("script", "Play the script FILE",
                          {{"shots", "", "Write its pictures below this folder"},
                           {"window", Driver::kWindowSize, "Take the pictures in a window of WIDTHxHEIGHT pixels"}},
                          RunScript);

}  // namespace
}  // namespace gf
