#pragma once

#include <functional>

namespace gf {

// Runs `action` in the next frame, whatever the time scale and the scene. The stand-ins answer this way because what
// they stand in for never answers inside the call.
void Later(std::function<void()> action);
// Runs `action` at the end of this frame, after every update, so that a routine waiting for it goes on in the next
// frame rather than the one after. Only for an answer that grants nothing: a grant made there waits a frame longer for
// the save.
void AtEndOfFrame(std::function<void()> action);

}  // namespace gf
