/*
 * Reads and writes small files whose names might lead elsewhere, and judges whether others could
 * tamper with their folder. File clears a link, pipe, socket or device from the name, opens what
 * is left and accepts nothing but a regular file. Append and MakeOwn give a file with a second
 * name a copy of its own, through Separate and Replace. Replace writes a draft with WriteNew and
 * renames it into place. What RemoveIntruder finds is gathered in one shared list until
 * ForgetIntruders empties it.
 */
#include "engine/storage/SaveFolder.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace gf::SaveFolder {
namespace {

namespace fs = std::filesystem;

// Serves both as the mode of new files and as the mask that KeepToOwner applies to existing ones.
constexpr mode_t kOwnerOnly = 0600;

std::vector<Intruder>& Intruders() {
    static std::vector<Intruder> intruders;
    return intruders;
}

// A short write says nothing of why: only the write after it tells, as on a disk that is full.
bool WriteAll(int handle, std::string_view bytes) {
    // Each pass drops what was written: if 6 of 10 bytes go out, the next write gets the last 4. A
    // signal just repeats the call, and a write of nothing counts as failure, or the loop might
    // never end.
    while (!bytes.empty()) {
        const ssize_t written = ::write(handle, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// No more than `size` bytes, so that a file which grows as it is read cannot hold the game up either.
std::optional<std::string> ReadUpTo(int handle, off_t size) {
    // The size was taken when the file was examined. If it has shrunk since, say from 100 bytes to
    // 60, the read ends early and the string is cut to 60.
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t read = ::pread(handle, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return std::nullopt;
        if (read == 0) break;
        done += read;
    }
    bytes.resize(done);
    return bytes;
}

// Under the user-private-group scheme each user has a group of their own name, which nobody else is in.
bool IsOwnGroup(gid_t group) {
    // A user or group that cannot be looked up counts as not their own. The member list need not
    // name the user, so an empty one passes, while a single other name fails.
    const passwd* user = ::getpwuid(::geteuid());
    const struct group* entry = ::getgrgid(group);
    if (!user || !entry || std::string_view(entry->gr_name) != user->pw_name) return false;
    for (char** member = entry->gr_mem; *member; ++member) {
        if (std::string_view(*member) != user->pw_name) return false;
    }
    return true;
}

// Mode 0777 answers true whatever the group. Mode 0775 answers true unless the group is the user's
// own, and 0755 answers false.
bool OthersCanWrite(const struct stat& folder) {
    return (folder.st_mode & S_IWOTH) != 0 || ((folder.st_mode & S_IWGRP) != 0 && !IsOwnGroup(folder.st_gid));
}

// In a sticky folder, such as /tmp, nobody but its owner can rename or remove what another user put there.
std::string DistrustAbove(const fs::path& folder) {
    // For /home/u/saves this looks at /home/u, /home and /. The root is its own parent, so the
    // loop has to end by the test at its bottom, after the root itself was examined.
    for (fs::path above = folder.parent_path();; above = above.parent_path()) {
        struct stat status {};
        if (::stat(above.c_str(), &status) != 0)
            return fmt::format("{}, a folder above it, cannot be examined", above.string());
        // The owner of a folder above could swap what lies in it whatever its mode, so just root
        // and the current user are accepted.
        if (status.st_uid != 0 && status.st_uid != ::geteuid())
            return fmt::format("{}, a folder above it, belongs to another user", above.string());
        if ((status.st_mode & S_ISVTX) == 0 && OthersCanWrite(status))
            return fmt::format("other users can write in {}, a folder above it", above.string());
        if (above == above.root_path()) return {};
    }
}

// Looks at the name itself without following a link. Regular files, directories and missing names
// all give nothing, so RemoveIntruder leaves them alone.
std::optional<Intruder::Kind> IntruderAt(const std::string& path) {
    struct stat found {};
    if (::lstat(path.c_str(), &found) != 0) return std::nullopt;
    if (S_ISLNK(found.st_mode)) return Intruder::Kind::Link;
    if (S_ISFIFO(found.st_mode)) return Intruder::Kind::Pipe;
    if (S_ISSOCK(found.st_mode)) return Intruder::Kind::Socket;
    if (S_ISCHR(found.st_mode) || S_ISBLK(found.st_mode)) return Intruder::Kind::Device;
    return std::nullopt;
}

const char* NameOf(Intruder::Kind kind) {
    switch (kind) {
        case Intruder::Kind::Link: return "a link";
        case Intruder::Kind::Pipe: return "a pipe";
        case Intruder::Kind::Socket: return "a socket";
        case Intruder::Kind::Device: return "a device";
    }
    return "";
}

// Lets File clear the name inside its initializer, before the descriptor is opened.
std::string Cleared(const std::string& path) {
    RemoveIntruder(path);
    return path;
}

// Writes a copy of the file's bytes and `more` under its name, which then leads to the copy alone.
bool Separate(const File& file, const std::string& path, std::string_view more) {
    Log::Warn("{} has another name too: a copy of its own takes its place, and the other keeps what it held", path);
    const std::optional<std::string> bytes = file.ReadAll();
    return bytes && Replace(path, *bytes + std::string(more));
}

}  // namespace

// The handle is not passed on to programs that the process starts. The mode matters only when the
// flags let the file be created.
Descriptor::Descriptor(const std::string& path, int flags)
    : mHandle(::open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {}

Descriptor::~Descriptor() {
    if (mHandle >= 0) ::close(mHandle);
}

// Resetting the handle keeps the destructor from closing it a second time, when its number may
// already belong to another file.
void Descriptor::Close() {
    if (mHandle >= 0) ::close(mHandle);
    mHandle = -1;
}

// The name is cleared first, and O_NOFOLLOW still refuses a link that appears in between.
// O_NONBLOCK keeps a pipe from stalling the open until the type is checked on the handle itself.
File::File(const std::string& path, int flags)
    : mDescriptor(Cleared(path), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY) {
    if (!IsOpen()) return;
    if (::fstat(Handle(), &mStatus) != 0 || !S_ISREG(mStatus.st_mode)) {
        const int error = S_ISDIR(mStatus.st_mode) ? EISDIR : EINVAL;
        mDescriptor.Close();
        // Set after closing, which may change errno. MakeOwn reads it to tell a missing file from
        // other failures.
        errno = error;
        return;
    }
    // The umask could have left the file open to others.
    if ((flags & O_CREAT) != 0 && !HasOtherNames()) KeepToOwner();
}

// The mask takes permissions away and adds none: 0644 becomes 0600, and 0400 stays as it is.
bool File::KeepToOwner() const {
    return ::fchmod(Handle(), mStatus.st_mode & kOwnerOnly) == 0;
}

std::optional<std::string> File::ReadAll() const {
    if (!IsOpen()) return std::nullopt;
    return ReadUpTo(Handle(), mStatus.st_size);
}

// Makes the path part by part, so "a/b" makes "a" and then "a/b". Names that exist already keep
// their permissions.
bool MakeFolders(const std::string& path) {
    fs::path made;
    for (const fs::path& part : fs::path(path)) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) == 0) {
            // The umask may have taken bits from the mode given to mkdir, so it is set again in
            // full.
            if (::chmod(made.c_str(), 0700) != 0) return false;
        } else if (errno != EEXIST) {
            return false;
        }
    }
    return true;
}

// Answers the first reason found against the folder, or an empty string when there is none. The
// folder itself is judged by its open handle, and those above it by path.
std::string Distrust(const std::string& path, int handle) {
    struct stat folder {};
    if (::fstat(handle, &folder) != 0) return "the folder cannot be examined";
    if (folder.st_uid != ::geteuid()) return "the folder belongs to another user";
    if (OthersCanWrite(folder)) return "other users can write in the folder";
    // The folder is found by its path at every use, so those above it matter as they are named and as they are.
    std::error_code error;
    fs::path named = fs::absolute(path, error).lexically_normal();
    // A trailing slash leaves "/a/b/" without a file name. Cut to "/a/b", its parent is "/a",
    // where the walk above the folder should begin.
    if (!named.has_filename()) named = named.parent_path();
    for (const fs::path& way : {named, fs::canonical(path, error)}) {
        if (way.empty()) continue;
        if (std::string reason = DistrustAbove(way); !reason.empty()) return reason;
    }
    return {};
}

const std::vector<Intruder>& FoundIntruders() {
    return Intruders();
}

void ForgetIntruders() {
    Intruders().clear();
}

bool IsLink(const std::string& path) {
    return IntruderAt(path) == Intruder::Kind::Link;
}

// The answer tells that an intruder was found, not that its removal succeeded. A link is removed
// itself, and its target stays untouched.
bool RemoveIntruder(const std::string& path) {
    const std::optional<Intruder::Kind> kind = IntruderAt(path);
    if (!kind) return false;
    std::error_code error;
    // Read before the removal, since afterwards the link can no longer tell where it led.
    std::string target = *kind == Intruder::Kind::Link ? fs::read_symlink(path, error).string() : std::string();
    if (*kind == Intruder::Kind::Link) {
        Log::Error("{} is a link to {}: it is not used, and is removed", path, target);
    } else {
        Log::Error("{} is {}, not a file: it is not used, and is removed", path, NameOf(*kind));
    }
    fs::remove(path, error);
    Intruders().push_back({path, *kind, std::move(target)});
    return true;
}

// Uses a bare Descriptor, as File would remove the link instead of following it. The target must
// be a regular file.
std::optional<std::string> ReadThroughLink(const std::string& path) {
    // A pipe or a device behind it must not hold the game up.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    struct stat target {};
    if (file.Handle() < 0 || ::fstat(file.Handle(), &target) != 0 || !S_ISREG(target.st_mode)) return std::nullopt;
    return ReadUpTo(file.Handle(), target.st_size);
}

bool MakeOwn(const std::string& path) {
    const File file(path, O_RDONLY);
    // A file that does not exist needs no change, so that counts as success.
    if (!file.IsOpen()) return errno == ENOENT;
    if (file.HasOtherNames()) return Separate(file, path, {});
    return file.KeepToOwner();
}

std::optional<std::string> Read(const std::string& path) {
    return File(path, O_RDONLY).ReadAll();
}

bool Append(const std::string& path, std::string_view text) {
    // Opened for reading as well, because Separate may have to copy what the file already holds.
    const File file(path, O_RDWR | O_APPEND | O_CREAT);
    if (!file.IsOpen()) return false;
    // Writing through this handle would change the file under its other name too.
    if (file.HasOtherNames()) return Separate(file, path, text);
    return WriteAll(file.Handle(), text) && ::fsync(file.Handle()) == 0;
}

// The draft lies beside the target, so the rename stays within one folder and swaps the contents
// in one step: the path leads to the old text or the new, never to half of it.
bool Replace(const std::string& path, std::string_view text) {
    const std::string draft = path + "-new";
    RemoveIntruder(path);
    ::unlink(draft.c_str());
    // WriteNew refuses a name that exists, which is why a leftover draft is unlinked first.
    if (!WriteNew(draft, text)) return false;
    if (::rename(draft.c_str(), path.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

bool WriteNew(const std::string& path, std::string_view text) {
    // With O_EXCL the system follows no link, and fails on one.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    // Nothing is unlinked here: if the name was taken, what it holds is not ours to remove.
    if (file.Handle() < 0) return false;
    if (::fchmod(file.Handle(), kOwnerOnly) == 0 && WriteAll(file.Handle(), text) && ::fsync(file.Handle()) == 0)
        return true;
    // Kept across the unlink, which may overwrite it, so that the caller learns why the writing
    // failed.
    const int error = errno;
    ::unlink(path.c_str());
    errno = error;
    return false;
}

}  // namespace gf::SaveFolder
