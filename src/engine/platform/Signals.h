#pragma once

namespace gf::Signals {

// From now on an interrupt, a termination or a hang-up ends the game as closing its window does.
void QuitOnTermination();

}  // namespace gf::Signals
