#include "combat/engine/effects/BattleMask.h"

#include "engine/ui/Image.h"

namespace gf::Brav::Combat {

void BattleMask::ChangeColor(Color color) {
    GetComponent<SpriteRenderer>()->SetColor(color);
}

}  // namespace gf::Brav::Combat
