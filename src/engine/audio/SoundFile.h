#pragma once

#include <string>

namespace gf {

struct SoundFile {
    // The resource path, and the place on disk.
    std::string path, file;
    float seconds;
};

}  // namespace gf
