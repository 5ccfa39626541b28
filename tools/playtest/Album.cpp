/*
 * Keeps the numbered screenshots of a playtest, notes what they show and joins them into contact
 * sheets. The folder itself holds the state: the next number comes from the pictures already
 * there, and the notes are appended to a text file, so an album goes on after the process has been
 * replaced. Clear has to come first in a new album, as it makes the folder that the other methods
 * read.
 */
#include "playtest/Album.h"

#include <fmt/core.h>

#include <fstream>

#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "framework/dialogs/BaseDialog.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

constexpr int kColumns = 4;
// Two full rows of four.
constexpr size_t kPicturesPerSheet = 8;
constexpr const char* kSubjectsFile = "subjects.txt";

}  // namespace

void Album::Clear() const {
    fs::create_directories(mFolder);
    // Pictures has finished reading the folder before the first removal, so nothing is deleted
    // under a running iteration.
    for (const fs::path& picture : Pictures()) fs::remove(picture);
    fs::remove(mFolder / kSubjectsFile);
}

void Album::Take(Driver& driver, std::string_view name) const {
    // Two digits keep the pictures in the order taken when sorted by name, up to 99 of them.
    driver.GetWindow().Capture().SavePng(mFolder / fmt::format("{:02}-{}.png", Pictures().size() + 1, name));
    std::ofstream subjects(mFolder / kSubjectsFile, std::ios::app);
    subjects << "scene " << Scenes::CurrentName() << '\n';
    for (const BaseDialog* dialog : Scenes::FindComponents<BaseDialog>())
        subjects << "dialog " << dialog->ClassName() << '\n';
    for (const Text* text : Scenes::FindComponents<Text>()) {
        if (text->Overflows()) fmt::print("warning: \"{}\" does not fit {}\n", text->GetText(), text->GetNode().Path());
    }
}

void Album::WriteSheets() const {
    const std::set<fs::path> pictures = Pictures();
    std::vector<Bitmap> page;
    int number = 0;
    for (const fs::path& picture : pictures) {
        page.push_back(Bitmap::LoadPng(picture));
        // A page is closed when it is full or at the last picture: ten pictures make a sheet of
        // eight and one of two. An empty album writes none.
        if (page.size() < kPicturesPerSheet && picture != *pictures.rbegin()) continue;
        const std::string file = mFolder.string() + (++number == 1 ? "" : fmt::format("-{}", number)) + ".png";
        // The exchange hands the page over and leaves an empty one for the next pictures.
        Bitmap::Sheet(std::exchange(page, {}), kColumns).SavePng(file);
        fmt::print("wrote {}\n", file);
    }
}

std::set<std::string> Album::Subjects() const {
    std::set<std::string> subjects;
    std::ifstream file(mFolder / kSubjectsFile);
    for (std::string line; std::getline(file, line);) subjects.insert(line);
    return subjects;
}

std::set<fs::path> Album::Pictures() const {
    std::set<fs::path> pictures;
    for (const fs::directory_entry& entry : fs::directory_iterator(mFolder)) {
        if (entry.path().extension() == ".png") pictures.insert(entry.path());
    }
    return pictures;
}

}  // namespace gf
