/*
 * Answers build settings that macros fix at compile time.
 */
#include "engine/core/BuildInfo.h"

namespace gf::BuildInfo {

const char* Version() {
    return GF_VERSION;
}

int64_t BuildTime() {
    // Widened before multiplying, as the milliseconds exceed 32 bits.
    return int64_t{GF_BUILD_TIME} * 1000;
}

const char* ShareFolderFromProgram() {
    return GF_SHARE_FROM_PROGRAM;
}

bool IsDeveloperBuild() {
    return GF_DEVELOPER != 0;
}

}  // namespace gf::BuildInfo
