#pragma once

#include <cstdint>

namespace gf::BuildInfo {

const char* Version();
// When the build was configured, in milliseconds since 1970 UTC: no true clock reads earlier.
int64_t BuildTime();

// Whether the developer-only buttons exist and the debug log is kept.
bool IsDeveloperBuild();

}  // namespace gf::BuildInfo
