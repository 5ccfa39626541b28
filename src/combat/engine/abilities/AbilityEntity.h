#pragma once

#include "combat/engine/core/Entity.h"

namespace gf::Brav::Combat {

class UnitEntity;

// A child of a unit that gives it something to do or holds on it: a skill, a buff or a talent.
class AbilityEntity : public Entity {
public:
    virtual void ActivateAbility() = 0;

    UnitEntity& mOwnerUnit;

protected:
    explicit AbilityEntity(UnitEntity& owner) : mOwnerUnit(owner) {}

    // Undoes ActivateAbility. Destroying an ability is the way to end it.
    virtual void EndAbility() = 0;
    void OnDestroy() final { EndAbility(); }

    // Destroys the entities of a list that their teardown cannot disturb, and empties it.
    template <class T>
    static void DestroyAll(std::vector<T*>& entities) {
        for (T* entity : std::exchange(entities, {})) Destroy(entity);
    }
};

}  // namespace gf::Brav::Combat
