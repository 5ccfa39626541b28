#pragma once

#include "combat/engine/CombatTypes.h"
#include "combat/engine/data/ToggleClass.h"
#include "engine/core/Object.h"

namespace gf {
class Fields;
class Node;
}  // namespace gf

namespace gf::Brav::Combat {

enum class LayerOrder { Terrain = 0, Foot = 0, UnitBody = 1, Head = 2, Top = 100 };
GF_ENUM(LayerOrder, Terrain, Foot, UnitBody, Head, Top);

// The way a picture is mirrored for its creator: Froward for one drawn facing right, Backward for one facing left.
enum class EffectDirectionType { None, Froward, Backward };
GF_ENUM(EffectDirectionType, None, Froward, Backward);

// A visual effect as the combat records describe it.
struct EffectConfig : ToggleClass {
    void Describe(Fields& fields);

    // A template with an EffectBase on its root.
    Ref<Node> EffectRes;
    // Rides on a mount point of the target instead of standing in the arena.
    bool IsAttachUnit = false;
    Combat::ViewPointType ViewPointType = Combat::ViewPointType::Root;
    // A note for the author; the template's own z decides the drawing order.
    Combat::LayerOrder LayerOrder = Combat::LayerOrder::Terrain;
    // 0 or less keeps the template's scale.
    float Scale = 1;
    bool IsAutoDestory = true;
    float AutoDestoryTime = 2;
    EffectDirectionType EffectDirection = EffectDirectionType::None;
};

}  // namespace gf::Brav::Combat
