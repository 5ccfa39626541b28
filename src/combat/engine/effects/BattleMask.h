#pragma once

#include "combat/engine/effects/EffectBase.h"

namespace gf::Brav::Combat {

// The sheet with which a skill dims the stage. It tints the SpriteRenderer on its own node.
class BattleMask : public EffectBase {
public:
    void ChangeColor(Color color);
};

}  // namespace gf::Brav::Combat
