/*
 * Filters the contacts of a hit box and hands the rest, with the box's own collider type, to a
 * callback; while no callback is set, such contacts are ignored.
 */
#include "combat/engine/rooster/AttackListenner.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"

namespace gf::Brav::Combat {

void AttackListenner::Describe(Fields& fields) {
    gf::Component::Describe(fields);
    GF_FIELDS(fields, mColliderType);
}

void AttackListenner::OnTriggerEnter(BoxCollider& other) {
    if (other.GetComponent<AttackListenner>()) return;
    if (other.Layer() == "Wall") {
        Log::Debug("目标为墙");
    } else if (OnTriggerEnterCB) {
        OnTriggerEnterCB(mColliderType, other.ClosestPoint(GetNode().WorldPosition()));
    }
}

}  // namespace gf::Brav::Combat
