#pragma once

#include <string>
#include <string_view>
#include <vector>

// Folder trees. A missing folder counts as empty; any other file-system error is thrown.
namespace gf::FileHelper {

// Appends the files of `dir`, then those of its sub-folders. Links to folders are not followed.
void GetAllFiles(std::vector<std::string>& files, const std::string& dir);

// Deletes every file below `dir` whose path ends with `ext`: every file, if that is empty. Returns how many went.
int DeleteFile(const std::string& dir, std::string_view ext);

// The rest of the designed surface, kept for completeness: nothing in the game calls these.
// Whole files, as bytes. Both throw on any failure.
std::string ReadAll(const std::string& path);
void WriteAll(const std::string& path, std::string_view bytes);
// Copies a tree, replacing files of the same name. Throws when the target is the source or lies inside it.
void CopyDirectory(const std::string& srcDir, const std::string& tgtDir);
// Empties the folder and keeps it.
void CleanDirectory(const std::string& dir);

}  // namespace gf::FileHelper
