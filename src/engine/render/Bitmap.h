#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gf {

// A picture in memory: a screenshot, or a sheet of them.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // ARGB, row by row from the top.

    // The pictures, which must be of one size, side by side in rows.
    static Bitmap Sheet(const std::vector<Bitmap>& pictures, int columns);
    // These throw when the file cannot be read or written.
    static Bitmap LoadPng(const std::string& file);
    void SavePng(const std::string& file) const;
};

}  // namespace gf
