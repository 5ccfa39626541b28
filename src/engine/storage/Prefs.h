#pragma once

#include <string>
#include <string_view>
#include <vector>

// The preference store: everything that outlasts a run, as a flat map from keys to single values. Writes stay in memory
// until Flush commits them all or none. Before Open the store is in memory only, and flushing it succeeds.
namespace gf::Prefs {

enum class OpenStatus {
    Opened,
    // Another copy of the game has the folder.
    InUse,
    // The folder cannot be used. The store goes on in memory with whatever could be read, and Flush fails.
    Unwritable,
};

// Replaces the contents with those of the store in `folder`, which is created if need be and locked until Close.
// A damaged store is moved aside (see KeptFiles) and an empty one takes its place.
OpenStatus Open(const std::string& folder);
// Drops what was not flushed and goes back to an empty store in memory.
void Close();
// Empty while in memory only.
const std::string& Folder();

// A missing key reads as `fallback`. So does one that holds another type, which is unreadable rather than absent: it
// is kept aside first, as by KeepAside.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

// Answers false when the disk refuses, or when an unreadable value is still withheld. The last good contents then
// stay whole, and the next Flush tries again.
bool Flush();
// Why Open or Flush last failed.
const std::string& LastError();
// What the player can be told of that failure.
enum class Failure { None, DiskFull, ReadOnly, DiskError };
Failure LastFailure();

// Copies a value that its owner cannot read into a file of its own beside the store, so that the key may be written
// again: a text as it is, a value of another type as the store file that holds its bytes. Answers the file's path, or
// nothing when no copy was made. A value that could not be copied is withheld: no flush writes its key until a later
// one manages the copy first.
std::string KeepAside(std::string_view key);
bool IsWithheld(std::string_view key);
// The files that hold what could not be read in this run. The player should be told of them.
const std::vector<std::string>& KeptFiles();

// The rest of the designed surface, kept for completeness: nothing in the game calls these.
void SetFloat(std::string_view key, float value);
float GetFloat(std::string_view key, float fallback = 0);
void DeleteAll();

}  // namespace gf::Prefs
