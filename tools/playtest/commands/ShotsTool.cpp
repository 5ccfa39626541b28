/*
 * Plays every `.play` script below the shared scripts folder in child processes of this same
 * program, then compares the subjects of the albums they wrote with the scene and dialog layouts
 * among the assets. It succeeds only when all the children passed and no layout lacks a picture.
 * The albums are read after the last child has ended, since it is the children that fill them.
 */
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/assets/Assets.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Registry.h"
#include "framework/dialogs/BaseDialog.h"
#include "playtest/Album.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

// Each script needs a process of its own; this runs one for each core.
class ScriptRunner {
public:
    // Blocks first when as many children are running as there are cores. The pointers passed to
    // posix_spawn point into `words`, which has to stay alive until that call returns.
    void Run(std::vector<std::string> words) {
        if (mRunning >= std::thread::hardware_concurrency()) WaitForOne();
        const std::vector<char*> pointers = ArgumentVector(words);
        if (posix_spawn(nullptr, "/proc/self/exe", nullptr, nullptr, pointers.data(), environ) != 0) {
            throw PlaytestFailure("cannot start the tool again");
        }
        ++mRunning;
    }

    // Answers whether all passed.
    bool Finish() {
        while (mRunning > 0) WaitForOne();
        return mAllPassed;
    }

private:
    void WaitForOne() {
        int status = 0;
        // Reaps whichever child ends first. The status is 0 only for a normal exit with code 0, so
        // an error code and a death by signal both count as failures, and the &= makes one failure
        // stick.
        mAllPassed &= wait(&status) > 0 && status == 0;
        --mRunning;
    }

    unsigned mRunning = 0;
    bool mAllPassed = true;
};

std::string LastSegment(const std::string& path) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
    // `UI/Bag/BagDialog` gives `BagDialog`.
    return path.substr(path.rfind('/') + 1);
}

// Below UI/ there are also the parts of dialogs; a dialog carries the class that it is named after.
std::vector<std::string> DialogLayouts() {
    std::vector<std::string> paths = Assets::List(AssetKind::Xml, "UI");
    std::erase_if(paths, [](const std::string& path) {
        const std::string name = LastSegment(path);
        // The cast gives null both for no component and for one that is not a dialog, and either
        // way the layout is dropped.
        return !dynamic_cast<BaseDialog*>(Registry::CreateComponent(name).get()) || name.ends_with("Item") ||
               name.ends_with("Widget");
    });
    return paths;
}

// Names each layout that no script pictured.
int CountPictured(const std::set<std::string>& subjects, std::string_view kind,
                  const std::vector<std::string>& layouts) {
    int count = 0;
    for (const std::string& path : layouts) {
        const bool pictured = subjects.contains(fmt::format("{} {}", kind, LastSegment(path)));
        if (!pictured) fmt::print("no script takes a picture of {}\n", path);
        count += pictured;
    }
    return count;
}

bool TakeShots(const ToolArguments& arguments, ToolReport& report) {
    if (arguments.words.size() != 1) throw PlaytestFailure("name the folder for the pictures");
    ScriptRunner runner;
    std::vector<Album> albums;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Platform::ShareFolder() + "/scripts")) {
        const fs::path& script = entry.path();
        if (script.extension() != ".play") continue;
        const fs::path folder = arguments.words.front() / script.parent_path().filename();
        runner.Run({"playtest", "script", script, "--shots", folder, "--seed", std::to_string(arguments.seed),
                    "--window", arguments.options.at("window")});
        // The child itself adds the script's stem to the folder that it is given, so the same path
        // is built here: `scripts/shop/buy.play` has its album in `shop/buy` below DIR.
        albums.emplace_back(folder / script.stem());
    }
    const bool passed = runner.Finish();

    std::set<std::string> subjects;
    for (const Album& album : albums) subjects.merge(album.Subjects());
    Driver driver(arguments);
    driver.StartEmpty();
    const std::vector<std::string> scenes = Assets::List(AssetKind::Xml, "Scenes");
    const std::vector<std::string> dialogs = DialogLayouts();
    report["scenes"] = CountPictured(subjects, "scene", scenes);
    report["dialogs"] = CountPictured(subjects, "dialog", dialogs);
    return passed && report["scenes"] + report["dialogs"] == static_cast<double>(scenes.size() + dialogs.size());
}

const ToolCommand kShots("shots", "Play every script, writing its pictures and contact sheets below DIR",
                         {{"window", Driver::kWindowSize, "Take the pictures in a window of WIDTHxHEIGHT pixels"}},
                         TakeShots);

}  // namespace
}  // namespace gf
