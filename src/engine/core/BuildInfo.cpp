#include "engine/core/BuildInfo.h"

namespace gf::BuildInfo {

const char* Version() {
    return GF_VERSION;
}

bool IsDeveloperBuild() {
    return GF_DEVELOPER != 0;
}

}  // namespace gf::BuildInfo
