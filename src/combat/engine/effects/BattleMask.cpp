/*
 * Recolours the sheet at once, without a fade, through the SpriteRenderer beside this component.
 */
#include "combat/engine/effects/BattleMask.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace gf::Brav::Combat {

void BattleMask::ChangeColor(Color color) {
    Log::Debug("ChangeColor ChangeColor ChangeColor");
    GetComponent<SpriteRenderer>()->SetColor(color);
}

}  // namespace gf::Brav::Combat
