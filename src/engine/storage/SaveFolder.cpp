#include "engine/storage/SaveFolder.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/core/Log.h"

namespace gf::SaveFolder {
namespace {

namespace fs = std::filesystem;

std::vector<Link>& Links() {
    static std::vector<Link> links;
    return links;
}

// A short write says nothing of why: only the write after it tells, as on a disk that is full.
bool WriteAll(int handle, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(handle, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

std::optional<std::string> ReadAll(int handle) {
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t read = ::read(handle, buffer, sizeof buffer);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return std::nullopt;
        if (read == 0) return bytes;
        bytes.append(buffer, read);
    }
}

// Under the user-private-group scheme each user has a group of their own name, which nobody else is in.
bool IsOwnGroup(gid_t group) {
    const passwd* user = ::getpwuid(::geteuid());
    const struct group* entry = ::getgrgid(group);
    if (!user || !entry || std::string_view(entry->gr_name) != user->pw_name) return false;
    for (char** member = entry->gr_mem; *member; ++member) {
        if (std::string_view(*member) != user->pw_name) return false;
    }
    return true;
}

}  // namespace

Descriptor::Descriptor(const std::string& path, int flags) : mHandle(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}

Descriptor::~Descriptor() {
    if (mHandle >= 0) ::close(mHandle);
}

std::string Distrust(int handle) {
    struct stat folder {};
    if (::fstat(handle, &folder) != 0) return "the folder cannot be examined";
    if (folder.st_uid != ::geteuid()) return "the folder belongs to another user";
    if ((folder.st_mode & S_IWOTH) != 0 || ((folder.st_mode & S_IWGRP) != 0 && !IsOwnGroup(folder.st_gid)))
        return "other users can write in the folder";
    return {};
}

const std::vector<Link>& FoundLinks() {
    return Links();
}

void ForgetLinks() {
    Links().clear();
}

bool IsLink(const std::string& path) {
    std::error_code error;
    return fs::is_symlink(fs::symlink_status(path, error));
}

bool RemoveLink(const std::string& path) {
    std::error_code error;
    if (!IsLink(path)) return false;
    std::string target = fs::read_symlink(path, error);
    Log::Error("{} is a link to {}: it is not used, and is removed", path, target);
    fs::remove(path, error);
    Links().push_back({path, std::move(target)});
    return true;
}

std::optional<std::string> ReadThroughLink(const std::string& path) {
    // A pipe or a device behind it must not hold the game up.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    struct stat target {};
    if (file.Handle() < 0 || ::fstat(file.Handle(), &target) != 0 || !S_ISREG(target.st_mode)) return std::nullopt;
    return ReadAll(file.Handle());
}

std::optional<std::string> Read(const std::string& path) {
    RemoveLink(path);
    const Descriptor file(path, O_RDONLY | O_NOFOLLOW);
    if (file.Handle() < 0) return std::nullopt;
    return ReadAll(file.Handle());
}

bool Append(const std::string& path, std::string_view text) {
    RemoveLink(path);
    const Descriptor file(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW);
    return file.Handle() >= 0 && WriteAll(file.Handle(), text) && ::fsync(file.Handle()) == 0;
}

bool Replace(const std::string& path, std::string_view text) {
    const std::string draft = path + "-new";
    RemoveLink(path);
    ::unlink(draft.c_str());
    if (!WriteNew(draft, text)) return false;
    if (::rename(draft.c_str(), path.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

bool WriteNew(const std::string& path, std::string_view text) {
    // With O_EXCL the system follows no link, and fails on one.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    if (file.Handle() < 0) return false;
    if (WriteAll(file.Handle(), text) && ::fsync(file.Handle()) == 0) return true;
    const int error = errno;
    ::unlink(path.c_str());
    errno = error;
    return false;
}

}  // namespace gf::SaveFolder
