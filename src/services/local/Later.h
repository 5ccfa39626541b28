#pragma once

#include <functional>

namespace gf {

// Runs `action` in the next frame, whatever the time scale and the scene. The stand-ins answer this way because what
// they stand in for never answers inside the call.
void Later(std::function<void()> action);

}  // namespace gf
