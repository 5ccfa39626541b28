#pragma once

namespace gf::BuildInfo {

const char* Version();

// Whether the developer-only buttons exist and the debug log is kept.
bool IsDeveloperBuild();

}  // namespace gf::BuildInfo
