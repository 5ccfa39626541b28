#pragma once

#include "widgets/TeamSlot.h"

namespace gf {

// One place of the arena line-up. Layout: Pvp/LineUpSlot.
class PvpAddCockItem : public TeamSlot {};

}  // namespace gf
