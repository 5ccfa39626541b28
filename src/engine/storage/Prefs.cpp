#include "engine/storage/Prefs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/storage/PrefsDatabase.h"
#include "engine/storage/SaveFolder.h"

namespace gf::Prefs {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreName = "prefs.db";

struct Store {
    std::string folder;
    // The system drops the lock with the process, so a crash never leaves a stale one.
    std::unique_ptr<SaveFolder::Descriptor> lock;
    // Null when the file could not be read: it must not be written then either.
    std::unique_ptr<PrefsDatabase> database;
    PrefsDatabase::Values values;
    std::set<std::string> changed;
    // Keys whose stored value could not be read, and is already copied aside: they may be written again.
    std::set<std::string, std::less<>> keptKeys;
    // Unreadable values that could not be copied aside yet, as they were read. Until they are, no flush touches them.
    PrefsDatabase::Values withheld;
    std::vector<std::string> keptFiles;
    std::string lastError;
    Failure lastFailure = Failure::None;
};

Store& TheStore() {
    static Store store;
    return store;
}

Failure FailureOf(int systemError) {
    switch (systemError) {
        case ENOSPC:
        case EFBIG:
        case EDQUOT: return Failure::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM: return Failure::ReadOnly;
        default: return Failure::DiskError;
    }
}

void Fail(std::string reason, int systemError = EIO) {
    Log::Error("preferences: {}", reason);
    TheStore().lastError = std::move(reason);
    TheStore().lastFailure = FailureOf(systemError);
}

fs::path NumberedPath(std::string_view stem, int number, std::string_view extension) {
    return fs::path(TheStore().folder) / fmt::format("{}-{}{}", stem, number, extension);
}

// A link counts, even one that leads nowhere.
bool IsTaken(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

fs::path UnusedPath(std::string_view stem, std::string_view extension) {
    for (int number = 1;; ++number) {
        fs::path path = NumberedPath(stem, number, extension);
        if (!IsTaken(path)) return path;
    }
}

[[noreturn]] void ThrowSystemError(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// Leaves `path` to the folder's own file, or to none.
void MakeOwn(const fs::path& path) {
    if (!SaveFolder::MakeOwn(path)) ThrowSystemError(path.string());
}

// A link is no file of the folder's: what it points to is copied, and the link goes. Answers whether there is
// something at `to` now.
bool MoveAside(const fs::path& from, const fs::path& to) {
    if (!SaveFolder::IsLink(from)) {
        fs::rename(from, to);
        MakeOwn(to);
        return true;
    }
    const std::optional<std::string> bytes = SaveFolder::ReadThroughLink(from);
    if (bytes && !SaveFolder::WriteNew(to, *bytes))
        ThrowSystemError("cannot keep a copy of what " + from.string() + " links to");
    SaveFolder::RemoveIntruder(from);
    return bytes.has_value();
}

fs::path JournalOf(const fs::path& store) {
    return store.string() + "-journal";
}

void MoveDamagedAside(const fs::path& file) {
    const fs::path kept = UnusedPath("damaged", ".db");
    // The journal goes first: left behind, it would be played into the new store.
    if (const fs::path journal = JournalOf(file); IsTaken(journal)) {
        try {
            MoveAside(journal, JournalOf(kept));
        } catch (const std::system_error& error) {
            Log::Error("preferences: {}", error.what());
        }
    }
    if (MoveAside(file, kept)) TheStore().keptFiles.push_back(kept);
}

void LoadFile(const fs::path& file) {
    MakeOwn(file);
    auto database = std::make_unique<PrefsDatabase>(file);
    TheStore().values = database->ReadAll();
    TheStore().database = std::move(database);
}

void RemoveWithJournal(const fs::path& file) {
    std::error_code absent;
    fs::remove(JournalOf(file), absent);
    fs::remove(file, absent);
}

// A store is found under its name only once its first commit is on disk, so that one which could not be made, as on a
// full disk, is no save at the next start either.
void CreateStore(const fs::path& file) {
    const fs::path draft = file.string() + "-new";
    RemoveWithJournal(draft);
    try {
        PrefsDatabase(draft).Commit({}, {});
        fs::rename(draft, file);
    } catch (...) {
        RemoveWithJournal(draft);
        throw;
    }
}

void LoadOrReplace(const fs::path& file) {
    try {
        // The database takes an empty file for an empty store, but ours are committed before they take their name, so
        // an empty one has lost its contents. Unless a journal shows that an older build's first write was cut short.
        if (SaveFolder::IsLink(file)) throw PrefsDatabase::Damaged("a link stands where the store should be");
        std::error_code error;
        if (fs::is_regular_file(file, error) && fs::file_size(file, error) == 0 && !fs::exists(JournalOf(file), error))
            throw PrefsDatabase::Damaged("the file is empty");
        LoadFile(file);
    } catch (const PrefsDatabase::Damaged& damage) {
        Log::Error("preferences: {} is damaged: {}", file.string(), damage.what());
        MoveDamagedAside(file);
        CreateStore(file);
        LoadFile(file);
    }
}

// Whether the copy at `path` holds `value`: as its text, or under `key` in a copy of the store file, whose other keys
// may have changed since.
bool Holds(const fs::path& path, std::string_view key, const PrefsDatabase::Value& value) {
    if (SaveFolder::RemoveIntruder(path)) return false;
    if (const std::string* text = std::get_if<std::string>(&value)) {
        std::error_code error;
        return fs::file_size(path, error) == text->size() && SaveFolder::Read(path) == *text;
    }
    try {
        const PrefsDatabase::Values kept = PrefsDatabase(path).ReadAll();
        const auto found = kept.find(key);
        return found != kept.end() && found->second == value;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// A value that stays unreadable is met again at every start until it is written over: one copy of it is enough.
std::optional<fs::path> KeptCopyOf(std::string_view stem, std::string_view extension, std::string_view key,
                                   const PrefsDatabase::Value& value) {
    for (int number = 1;; ++number) {
        fs::path path = NumberedPath(stem, number, extension);
        if (!IsTaken(path)) return std::nullopt;
        if (Holds(path, key, value)) return path;
    }
}

std::string CopyAside(std::string_view key, const PrefsDatabase::Value& value) {
    std::string stem = fmt::format("unreadable-{}", key);
    std::ranges::replace_if(
        stem, [](unsigned char c) { return !std::isalnum(c) && c != '-'; }, '_');
    // A value of another type is kept as the store file, where it still has its own bytes.
    const std::string* text = std::get_if<std::string>(&value);
    const std::string_view extension = text ? ".txt" : ".db";
    if (const auto kept = KeptCopyOf(stem, extension, key, value)) return TheStore().keptFiles.emplace_back(*kept);
    const fs::path path = UnusedPath(stem, extension);
    const std::optional<std::string> bytes = text ? *text : SaveFolder::Read(fs::path(TheStore().folder) / kStoreName);
    if (bytes && SaveFolder::WriteNew(path, *bytes)) return TheStore().keptFiles.emplace_back(path);
    const int error = errno;
    Fail(fmt::format("cannot keep the unreadable {} in {}: {}", key, path.string(), std::strerror(error)), error);
    return {};
}

// Once copied aside the value may be overwritten. Until then it is withheld from every flush.
std::string KeepValue(std::string_view key, const PrefsDatabase::Value& value) {
    Store& store = TheStore();
    if (store.keptKeys.contains(key) || store.withheld.contains(key)) return {};
    std::string kept = CopyAside(key, value);
    if (kept.empty()) {
        store.withheld.emplace(key, value);
    } else {
        store.keptKeys.emplace(key);
    }
    return kept;
}

bool KeepWithheld() {
    Store& store = TheStore();
    for (auto entry = store.withheld.begin(); entry != store.withheld.end();) {
        if (CopyAside(entry->first, entry->second).empty()) return false;
        store.keptKeys.insert(entry->first);
        entry = store.withheld.erase(entry);
    }
    return true;
}

// A value of another type than asked for is unreadable, never absent: the next save would overwrite it for good.
template <typename T>
const T* Find(std::string_view key) {
    const auto found = TheStore().values.find(key);
    if (found == TheStore().values.end()) return nullptr;
    const T* value = std::get_if<T>(&found->second);
    if (!value && !Folder().empty()) KeepValue(key, found->second);
    return value;
}

void Set(std::string_view key, PrefsDatabase::Value value) {
    Store& store = TheStore();
    const auto [entry, added] = store.values.try_emplace(std::string(key));
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    store.changed.insert(entry->first);
    // From now on the key holds a value of ours; a later unreadable one must be kept aside again.
    if (const auto kept = store.keptKeys.find(key); kept != store.keptKeys.end()) store.keptKeys.erase(kept);
}

// The database writes its journal in place, and waits on a pipe there: what was put at it during play goes first. What
// was put there during the commit fails it, and goes then.
void Commit(const std::set<std::string>& keys) {
    Store& store = TheStore();
    const fs::path journal = JournalOf(fs::path(store.folder) / kStoreName);
    MakeOwn(journal);
    try {
        store.database->Commit(store.values, keys);
    } catch (const PrefsDatabase::Refused&) {
        if (!SaveFolder::RemoveIntruder(journal)) throw;
        store.database->Commit(store.values, keys);
    }
}

}  // namespace

OpenStatus Open(const std::string& folder) {
    Close();
    SaveFolder::ForgetIntruders();
    Store& store = TheStore();
    store.folder = folder;
    try {
        if (!SaveFolder::MakeFolders(folder)) ThrowSystemError(folder);
        store.lock = std::make_unique<SaveFolder::Descriptor>(folder, O_RDONLY | O_DIRECTORY);
        if (store.lock->Handle() < 0) ThrowSystemError(folder);
        if (const std::string distrust = SaveFolder::Distrust(folder, store.lock->Handle()); !distrust.empty())
            throw PrefsDatabase::Refused(distrust, EACCES);
        // A file system without locks is still better than no saves.
        if (::flock(store.lock->Handle(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            Fail(folder + " is in use by another copy of the game");
            return OpenStatus::InUse;
        }
        const fs::path file = fs::path(folder) / kStoreName;
        // The journal first, since the database would play it into the store. Nothing else there costs the store.
        MakeOwn(JournalOf(file));
        if (!SaveFolder::IsLink(file)) SaveFolder::RemoveIntruder(file);
        if (!IsTaken(file)) CreateStore(file);
        LoadOrReplace(file);
        if (::access(folder.c_str(), W_OK) != 0 || store.database->IsReadOnly()) {
            throw PrefsDatabase::Refused(folder + " is read-only", EROFS);
        }
        return OpenStatus::Opened;
    } catch (const PrefsDatabase::Refused& error) {
        Fail(error.what(), error.systemError);
        return OpenStatus::Unwritable;
    } catch (const std::system_error& error) {
        Fail(error.what(), error.code().value());
        return OpenStatus::Unwritable;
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
        const bool allKept = KeepWithheld();
        std::set<std::string> writable;
        std::ranges::copy_if(store.changed, std::inserter(writable, writable.end()),
                             [&](const std::string& key) { return !store.withheld.contains(key); });
        if (!writable.empty()) Commit(writable);
        std::erase_if(store.changed, [&](const std::string& key) { return writable.contains(key); });
        if (allKept) TheStore().lastFailure = Failure::None;
        return allKept;
    } catch (const PrefsDatabase::Refused& error) {
        Fail(error.what(), error.systemError);
        return false;
    } catch (const std::system_error& error) {
        Fail(error.what(), error.code().value());
        return false;
    } catch (const std::runtime_error& error) {
        Fail(error.what());
        return false;
    }
}

const std::string& LastError() {
    return TheStore().lastError;
}

Failure LastFailure() {
    return TheStore().lastFailure;
}

std::string KeepAside(std::string_view key) {
    const auto found = TheStore().values.find(key);
    if (found == TheStore().values.end() || Folder().empty()) return {};
    return KeepValue(key, found->second);
}

bool IsWithheld(std::string_view key) {
    return TheStore().withheld.contains(key);
}

const std::vector<std::string>& KeptFiles() {
    return TheStore().keptFiles;
}

}  // namespace gf::Prefs
