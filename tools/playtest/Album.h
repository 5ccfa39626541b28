#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "playtest/Driver.h"

namespace gf {

// The pictures of one script, kept in a folder of their own so that they outlast a restart.
class Album {
public:
    explicit Album(std::filesystem::path folder) : mFolder(std::move(folder)) {}

    void Clear() const;
    // Also notes the scene and the dialogs in the picture, and warns of text that does not fit.
    void Take(Driver& driver, std::string_view name) const;
    // "<folder>.png", and "<folder>-2.png" and so on for a long album.
    void WriteSheets() const;
    // As "scene <name>" and "dialog <class>".
    std::set<std::string> Subjects() const;

private:
    std::set<std::filesystem::path> Pictures() const;

    std::filesystem::path mFolder;
};

}  // namespace gf
