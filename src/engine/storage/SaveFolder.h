#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The files of the save folder. Each is a regular file of the folder's own, which only its owner may read or write.
// None is opened through a symbolic link, and nothing else that stands where a file should be is opened either: a pipe
// or a device would hold the game up, or feed it without end. Such a thing is treated as a damaged file: it is never
// read or written through, it is removed and noted for the player, and a file of the game's own takes its place. A file
// that has other names too, as a hard link from elsewhere, is never written in place: the game first makes a copy of
// its own under the same name, so that the other names keep what they held.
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
    void Close();

private:
    int mHandle;
};

// A regular file of the folder, opened with `flags` once whatever else stood at its place is removed. It is invalid
// when there is no such file (O_CREAT makes one, for its owner alone) or it could not be opened; errno then tells why.
class File {
public:
    File(const std::string& path, int flags);

    bool IsOpen() const { return mDescriptor.Handle() >= 0; }
    int Handle() const { return mDescriptor.Handle(); }
    // Whether another name leads to the same file, so that writing in place would change it there too.
    bool HasOtherNames() const { return mStatus.st_nlink > 1; }
    // All of it, up to the size that it had when it was opened; nothing when it cannot be read.
    std::optional<std::string> ReadAll() const;
    // Takes from others whatever right to it they have; its owner keeps theirs, so a file made read-only stays so.
    bool KeepToOwner() const;

private:
    Descriptor mDescriptor;
    struct stat mStatus {};
};

// Makes the folders of `path` that do not exist yet, for their owner alone. False when one could not be made.
bool MakeFolders(const std::string& path);

// Why the folder at `path`, already open as `handle`, must not hold saves; empty when it may. Another user who owns it
// or can write in it could put a link where a save should be; one who owns a folder above it, other than the system's
// administrator, or can write in one that is not sticky, could put a folder of theirs in its place.
std::string Distrust(const std::string& path, int handle);

// What was found where a file of the folder should be, and removed.
struct Intruder {
    enum class Kind { Link, Pipe, Socket, Device };
    std::string file;
    Kind kind;
    // What a link pointed to.
    std::string target;
};
// The intruders removed since the last ForgetIntruders, in the order met.
const std::vector<Intruder>& FoundIntruders();
void ForgetIntruders();

bool IsLink(const std::string& path);
// Removes a link, pipe, socket or device at `path`, noting it. A folder is left alone: it is never opened as a file
// either. Answers whether there was one.
bool RemoveIntruder(const std::string& path);
// What the link at `path` points to, when that is a regular file that can be read: for a kept copy, never for use.
std::optional<std::string> ReadThroughLink(const std::string& path);
// Makes what is at `path`, if anything, a file of the folder's own: an intruder goes, a file with other names becomes a
// copy of its own, and only its owner may read or write it. False, with errno, when that could not be done.
[[nodiscard]] bool MakeOwn(const std::string& path);

// The whole file; nothing when it is absent or cannot be read. An intruder reads as absent, and is removed.
std::optional<std::string> Read(const std::string& path);
// Adds `text` at the end, making the file if need be. False when it could not be written.
[[nodiscard]] bool Append(const std::string& path, std::string_view text);
// Makes `path` hold `text` alone, all or nothing.
[[nodiscard]] bool Replace(const std::string& path, std::string_view text);
// Makes a file that must not exist yet: a link there counts as a file. On failure nothing is left, and errno tells why.
[[nodiscard]] bool WriteNew(const std::string& path, std::string_view text);

}  // namespace gf::SaveFolder
