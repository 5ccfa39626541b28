#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The files of the save folder. None is opened through a symbolic link: a link where a file should be is treated as a
// damaged file. It is never written through, it is removed and noted for the player, and a file of the game's own
// takes its place.
namespace gf::SaveFolder {

// A file or folder opened with `flags` (close-on-exec always), and closed with its owner.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags);
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    // Negative when the file could not be opened.
    int Handle() const { return mHandle; }

private:
    int mHandle;
};

// Why the folder, already open as `handle`, must not hold saves; empty when it may. Another user who owns it or can
// write in it could put a link where a save should be.
std::string Distrust(int handle);

struct Link {
    std::string file;
    // What it pointed to.
    std::string target;
};
// The links removed since the last ForgetLinks, in the order met.
const std::vector<Link>& FoundLinks();
void ForgetLinks();

bool IsLink(const std::string& path);
// Removes the link at `path`, noting it. Answers whether there was one.
bool RemoveLink(const std::string& path);
// What the link at `path` points to, when that is a regular file that can be read: for a kept copy, never for use.
std::optional<std::string> ReadThroughLink(const std::string& path);

// The whole file; nothing when it is absent or cannot be read. A link reads as absent, and is removed.
std::optional<std::string> Read(const std::string& path);
// Adds `text` at the end, making the file if need be. False when it could not be written.
[[nodiscard]] bool Append(const std::string& path, std::string_view text);
// Makes `path` hold `text` alone, all or nothing.
[[nodiscard]] bool Replace(const std::string& path, std::string_view text);
// Makes a file that must not exist yet: a link there counts as a file. On failure nothing is left, and errno tells why.
[[nodiscard]] bool WriteNew(const std::string& path, std::string_view text);

}  // namespace gf::SaveFolder
