#pragma once

#include "playtest/Driver.h"

namespace gf {

// Plays the open tile board to its result without tools, looking no further than the cards it can pick.
// Answers whether it won.
bool PlayTiles(Driver& driver);

}  // namespace gf
