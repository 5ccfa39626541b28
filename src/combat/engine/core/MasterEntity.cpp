#include "combat/engine/core/MasterEntity.h"

#include "combat/engine/BattleContext.h"
#include "engine/core/Log.h"

namespace gf::Brav::Combat {

MasterEntity::MasterEntity(BattleContext& battle) : mBattle(battle) {
    mWorld = this;
}

MasterEntity::~MasterEntity() {
    // Each frame takes itself off the set as it goes.
    while (!mCoroutineFrames.empty()) {
        std::coroutine_handle<>::from_address(*mCoroutineFrames.begin()).destroy();
    }
    if (Instance == this) {
        Instance = nullptr;
    }
}

std::unique_ptr<MasterEntity> MasterEntity::Create(BattleContext& battle) {
    auto root = std::make_unique<MasterEntity>(battle);
    Instance = root.get();
    return root;
}

void MasterEntity::Destroy() {
    // The next scene's root may be up already, and what a teardown still creates must not land there.
    MasterEntity* published = std::exchange(Instance, this);
    Entity::Destroy(this);
    Instance = published == this ? nullptr : published;
}

void MasterEntity::Update(float dt) {
    // A component that stops the battle (a revive offer, the end of the fight) stops the rest of this pass too: what
    // is left waits with everything else rather than moving on under the offer.
    const bool running = mBattle.mIsRunning();
    for (std::size_t index = AllComponents.size(); index-- > 0;) {
        if (running && !mBattle.mIsRunning()) return;
        Component* component = AllComponents[index];
        if (component->IsDisposed) {
            AllComponents.erase(AllComponents.begin() + static_cast<std::ptrdiff_t>(index));
        } else if (!component->Disable()) {
            Guarded("combat: ", [&] { component->Update(dt); });
        }
    }
}

}  // namespace gf::Brav::Combat
