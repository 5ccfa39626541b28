/*
 * Builds, ticks and tears down the entity tree of a fight. Creation hands the child to the root,
 * which keeps its memory and ticks its components; the UpdateComponent added first passes that
 * tick to Update, which runs the timers. Destroy calls the entity's own hook, then tears down its
 * children, then its components.
 */
#include "combat/engine/core/Entity.h"

#include "combat/engine/core/MasterEntity.h"
#include "engine/core/Log.h"
#include "framework/util/IdGenerater.h"

#include <algorithm>

namespace gf::Brav::Combat {

namespace {

auto FindOfClass(const std::vector<Component*>& components, const std::type_info& type) {
    return std::ranges::find_if(components, [&](const Component* component) { return typeid(*component) == type; });
}

}  // namespace

void UpdateComponent::Update(float dt) {
    Owner().Update(dt);
}

Entity& Entity::Master() {
    if (MasterEntity::Instance == nullptr) {
        throw std::logic_error("combat entities need a BattleContext in the scene");
    }
    return *MasterEntity::Instance;
}

BattleContext& Entity::Battle() const {
    return mWorld->mBattle;
}

// Awake comes last so that an override finds the id, root and parent in place. The root must be
// set before AddComponent, which registers the component there.
void Entity::NewEntity(const std::shared_ptr<Entity>& child) {
    child->Id = IdGenerater::GenerateId();
    child->mWorld = mWorld;
    mWorld->Entities.push_back(child);
    child->AddComponent<UpdateComponent>();
    AddChild(*child);
    child->Awake();
}

void Entity::AddChild(Entity& child) {
    mChildren.push_back(&child);
    child.mParent = this;
    child.OnSetParent(*this);
}

// The child's parent pointer falls back to the root, but the child does not enter the root's list.
void Entity::RemoveChild(Entity& child) {
    std::erase(mChildren, &child);
    child.mParent = mWorld;
    child.OnSetParent(*mWorld);
}

void Entity::SetParent(Entity* parent) {
    if (mParent != nullptr) {
        mParent->RemoveChild(*this);
    }
    if (parent != nullptr) {
        parent->AddChild(*this);
    }
}

void Entity::Destroy(Entity* entity) {
    // The flag goes up before any hook runs, so a teardown that leads back to this entity stops
    // here and OnDestroy runs once.
    if (entity == nullptr || std::exchange(entity->mIsTearingDown, true)) {
        return;
    }
    Guarded("combat: ", [entity] { entity->OnDestroy(); });
    Guarded("combat: ", [entity] { entity->Dispose(); });
}

void Entity::Dispose() {
    // A child's teardown may destroy its siblings or add new ones, so the list is re-read every time.
    while (!mChildren.empty()) {
        Entity* child = mChildren.back();
        Destroy(child);
        // Destroy returns at once for a child already being torn down, so without this erase the
        // loop could meet the same child forever.
        std::erase(mChildren, child);
    }
    if (mParent != nullptr) {
        mParent->RemoveChild(*this);
    }
    // The list is emptied first, so a component's OnDestroy can no longer find its fellows through
    // GetComponent. Dispose marks each one for the root to drop from its tick.
    for (Component* component : std::exchange(Components, {})) {
        Guarded("combat: ", [component] { component->OnDestroy(); });
        component->Dispose();
    }
    RemoveAllScheduler();
    IsDisposed = true;
}

Component& Entity::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    // Classes are compared exactly, so a base and a class derived from it can sit on one entity.
    if (FindOfClass(Components, typeid(added)) != Components.end()) {
        throw std::logic_error("the entity already has a component of this class");
    }
    added.mOwner = this;
    mComponentStore.push_back(std::move(component));
    Components.push_back(&added);
    mWorld->AllComponents.push_back(&added);
    added.Setup();
    return added;
}

void Entity::RemoveComponent(const std::type_info& type) {
    const auto found = FindOfClass(Components, type);
    if (found == Components.end()) {
        throw std::logic_error("the entity has no component of this class");
    }
    Component* component = *found;
    component->OnDestroy();
    component->Dispose();
    std::erase(Components, component);
}

std::int64_t Entity::StartScheduler(std::function<void()> callback, float intervalTime, int loopTimes) {
    // The counter is shared by all entities and goes up before use, so the first id is 2.
    const std::int64_t id = ++UniqueID;
    mSchedulerList.push_back(std::make_shared<SchedulerItem>(SchedulerItem{
        .mId = id, .mIntervalTime = intervalTime, .mLoopTimes = loopTimes, .mAction = std::move(callback)}));
    return id;
}

std::int64_t Entity::StartSchedulerOnce(std::function<void()> callback, float intervalTime) {
    return StartScheduler(std::move(callback), intervalTime, 0);
}

void Entity::RemoveScheduler(std::int64_t id) {
    std::erase_if(mSchedulerList, [id](const auto& timer) { return timer->mId == id; });
}

Task Entity::WaitAsync(float seconds) {
    Task wait = Task::Pending();
    // The callback's copy shares its state with the returned task, so completing it resumes
    // whoever waits on the other.
    StartSchedulerOnce([wait] { wait.Complete(true); }, seconds);
    return wait;
}

void Entity::Update(float dt) {
    if (mSchedulerList.empty()) {
        return;
    }
    // Callbacks add and remove timers, so the pass runs over the list as it stood.
    for (const auto& timer : std::vector(mSchedulerList)) {
        // An earlier callback may have destroyed this entity, which ends the pass.
        if (IsDisposed) {
            return;
        }
        timer->mTime += dt;
        // With an interval of 0.5 and ticks of 0.2 the timer stands at 0.2, 0.4 and 0.6, so it
        // fires on the third tick. An interval of 0 fires on the first.
        if (timer->mIntervalTime > timer->mTime) {
            continue;
        }
        timer->mTime = 0;
        // A count of 2 fires and drops to 1, fires and drops to 0, then fires and is removed:
        // three times in all. A negative count matches neither branch and stays.
        if (timer->mLoopTimes == 0) {
            RemoveScheduler(timer->mId);
        } else if (timer->mLoopTimes > 0) {
            --timer->mLoopTimes;
        }
        if (timer->mAction) {
            Guarded("combat timer: ", timer->mAction);
        }
    }
}

}  // namespace gf::Brav::Combat
