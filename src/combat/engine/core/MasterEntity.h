#pragma once

#include "combat/engine/core/Entity.h"

#include <coroutine>
#include <unordered_set>

namespace gf::Brav::Combat {

// The root of one fight. Owns every entity and every suspended coroutine made under it, and ticks their components.
class MasterEntity final : public Entity {
public:
    static inline MasterEntity* Instance = nullptr;

    // Makes a fresh root and publishes it.
    static std::unique_ptr<MasterEntity> Create(BattleContext& battle);
    // Tears the whole tree down. The memory goes with the object, which must not happen inside a tick.
    void Destroy();

    explicit MasterEntity(BattleContext& battle);
    ~MasterEntity() override;

    // Ticks every enabled component, newest first. Components added meanwhile wait for the next tick.
    void Update(float dt) override;

private:
    friend class Entity;
    friend class Task::promise_type;

    BattleContext& mBattle;
    std::vector<std::shared_ptr<Entity>> Entities;
    std::vector<Component*> AllComponents;
    std::unordered_set<void*> mCoroutineFrames;
};

}  // namespace gf::Brav::Combat
