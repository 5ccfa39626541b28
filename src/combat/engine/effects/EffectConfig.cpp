/*
 * Lists an effect's settings, including the inherited Enable, because ToggleClass has no Describe
 * of its own.
 */
#include "combat/engine/effects/EffectConfig.h"

#include "engine/data/Fields.h"
#include "engine/scene/Node.h"

namespace gf::Brav::Combat {

void EffectConfig::Describe(Fields& fields) {
    GF_FIELDS(fields, Enable, EffectRes, IsAttachUnit, ViewPointType, LayerOrder, Scale, IsAutoDestory, AutoDestoryTime,
              EffectDirection);
}

}  // namespace gf::Brav::Combat
