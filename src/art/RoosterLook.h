#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gf {

// Proportions, as factors on the parts as they are drawn.
struct RoosterBuild {
    float size = 1;
    float trunk = 1;
    float head = 1;
    float tail = 1;
    float legs = 1;  // length only
};

// How one species looks.
struct RoosterLook {
    std::string model;
    // Slot to the id of the group that fills it; an absent or empty id leaves the slot bare.
    std::map<std::string, std::string> parts;
    std::map<std::string, Color> colors;
    RoosterBuild build;
};

// The species of the XML asset at `path`, in file order. Throws AssetError for a mistake in it.
std::vector<RoosterLook> LoadRoosterLooks(const std::string& path);

}  // namespace gf
