#include "engine/storage/Prefs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>

#include "engine/core/Log.h"
#include "engine/storage/PrefsDatabase.h"

namespace gf::Prefs {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreName = "prefs.db";

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : mHandle(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    ~Descriptor() {
        if (mHandle >= 0) ::close(mHandle);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    // Negative when the file could not be opened.
    int Handle() const { return mHandle; }

private:
    int mHandle;
};

struct Store {
    std::string folder;
    // The system drops the lock with the process, so a crash never leaves a stale one.
    std::unique_ptr<Descriptor> lock;
    // Null when the file could not be read: it must not be written then either.
    std::unique_ptr<PrefsDatabase> database;
    PrefsDatabase::Values values;
    std::set<std::string> changed;
    std::vector<std::string> keptFiles;
    std::string lastError;
};

Store& TheStore() {
    static Store store;
    return store;
}

void Fail(std::string reason) {
    Log::Error("preferences: {}", reason);
    TheStore().lastError = std::move(reason);
}

fs::path UnusedPath(std::string_view stem, std::string_view extension) {
    for (int number = 1;; ++number) {
        fs::path path = fs::path(TheStore().folder) / fmt::format("{}-{}{}", stem, number, extension);
        if (std::error_code error; !fs::exists(path, error)) return path;
    }
}

void MoveDamagedAside(const fs::path& file) {
    const fs::path kept = UnusedPath("damaged", ".db");
    // The journal goes first: left behind, it would be played into the new store.
    std::error_code noJournal;
    fs::rename(file.string() + "-journal", kept.string() + "-journal", noJournal);
    fs::rename(file, kept);
    TheStore().keptFiles.push_back(kept);
}

void LoadFile(const fs::path& file) {
    auto database = std::make_unique<PrefsDatabase>(file);
    TheStore().values = database->ReadAll();
    TheStore().database = std::move(database);
}

void LoadOrReplace(const fs::path& file) {
    try {
        LoadFile(file);
    } catch (const PrefsDatabase::Damaged& damage) {
        Log::Error("preferences: {} is damaged: {}", file.string(), damage.what());
        MoveDamagedAside(file);
        LoadFile(file);
    }
}

bool WriteNewFile(const fs::path& path, std::string_view text) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    if (file.Handle() < 0) return false;
    if (::write(file.Handle(), text.data(), text.size()) == std::ssize(text) && ::fsync(file.Handle()) == 0)
        return true;
    ::unlink(path.c_str());
    return false;
}

template <typename T>
const T* Find(std::string_view key) {
    const auto found = TheStore().values.find(key);
    return found == TheStore().values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, PrefsDatabase::Value value) {
    Store& store = TheStore();
    const auto [entry, added] = store.values.try_emplace(std::string(key));
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    store.changed.insert(entry->first);
}

}  // namespace

OpenStatus Open(const std::string& folder) {
    Close();
    Store& store = TheStore();
    store.folder = folder;
    try {
        fs::create_directories(folder);
        store.lock = std::make_unique<Descriptor>(folder, O_RDONLY | O_DIRECTORY);
        if (store.lock->Handle() < 0) throw std::system_error(errno, std::generic_category(), folder);
        // A file system without locks is still better than no saves.
        if (::flock(store.lock->Handle(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            Fail(folder + " is in use by another copy of the game");
            return OpenStatus::InUse;
        }
        LoadOrReplace(fs::path(folder) / kStoreName);
        if (::access(folder.c_str(), W_OK) != 0 || store.database->IsReadOnly()) {
            throw std::runtime_error(folder + " is read-only");
        }
        return OpenStatus::Opened;
    } catch (const std::runtime_error& error) {
        Fail(error.what());
        return OpenStatus::Unwritable;
    }
}

void Close() {
    // The database must be shut before the lock goes.
    TheStore().database.reset();
    TheStore() = {};
}

const std::string& Folder() {
    return TheStore().folder;
}

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

bool HasKey(std::string_view key) {
    return TheStore().values.contains(key);
}

void DeleteKey(std::string_view key) {
    if (TheStore().values.erase(std::string(key)) > 0) TheStore().changed.emplace(key);
}

void DeleteAll() {
    for (const auto& [key, value] : TheStore().values) TheStore().changed.insert(key);
    TheStore().values.clear();
}

bool Flush() {
    Store& store = TheStore();
    if (store.folder.empty()) return true;
    if (!store.database) return false;
    try {
        if (!store.changed.empty()) store.database->Commit(store.values, store.changed);
        store.changed.clear();
        return true;
    } catch (const std::runtime_error& error) {
        Fail(error.what());
        return false;
    }
}

const std::string& LastError() {
    return TheStore().lastError;
}

std::string KeepAside(std::string_view key) {
    const std::string* text = Find<std::string>(key);
    if (!text || Folder().empty()) return {};

    std::string stem = fmt::format("unreadable-{}", key);
    std::ranges::replace_if(
        stem, [](unsigned char c) { return !std::isalnum(c) && c != '-'; }, '_');
    const fs::path path = UnusedPath(stem, ".txt");
    if (!WriteNewFile(path, *text)) {
        Fail("cannot write " + path.string());
        return {};
    }
    return TheStore().keptFiles.emplace_back(path);
}

const std::vector<std::string>& KeptFiles() {
    return TheStore().keptFiles;
}

}  // namespace gf::Prefs
