#pragma once

#include <cstdint>

namespace gf::BuildInfo {

const char* Version();
// When the build tree was first configured, in milliseconds since 1970 UTC: no true clock reads earlier.
int64_t BuildTime();
// The folder of the game's files, relative to the folder of its executable: the same in the build tree as installed.
const char* ShareFolderFromProgram();

// Whether the developer-only buttons exist and the debug log is kept.
bool IsDeveloperBuild();

}  // namespace gf::BuildInfo
