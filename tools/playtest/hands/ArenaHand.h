#pragma once

namespace gf {

class Driver;

namespace ArenaHand {

// Plays the rounds of the arena match on the screen until its result shows. Throws when none does.
void PlayMatch(Driver& driver);

}  // namespace ArenaHand
}  // namespace gf
