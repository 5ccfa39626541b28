#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gf {

// A text that ships in assets/Services; empty when it is missing.
std::string ServiceText(std::string_view name);

// A file of lines that a stand-in keeps in the game's data folder, beside the save. As every file there, it is never
// read or written through a link, a pipe or a device, nor written in place while another name leads to it.
class LineFile {
public:
    explicit LineFile(std::string_view fileName);

    // None when the file does not exist yet.
    std::vector<std::string> Lines() const;
    // False when it could not be written.
    [[nodiscard]] bool Append(std::string_view line) const;
    // Leaves `line` alone in the file.
    [[nodiscard]] bool Replace(std::string_view line) const;

private:
    std::string mPath;
};

}  // namespace gf
