#pragma once

#include "combat/engine/core/Component.h"
#include "combat/engine/core/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace gf::Brav::Combat {

class BattleContext;

// One battle-time timer of an entity.
struct SchedulerItem {
    std::int64_t mId = 0;
    float mIntervalTime = 0;
    float mTime = 0;
    int mLoopTimes = 0;
    std::function<void()> mAction;
};

// Base of everything in a fight: a node of the tree under MasterEntity, with components and battle-time timers.
//
// The root owns the memory of every entity until the fight is over, and Destroy only runs the teardown. Plain pointers
// between entities therefore stay readable for the whole fight; ask IsVaild whether the target still lives. Anything
// outside the fight (scene components, dialogs) holds an EntityRef instead.
class Entity : public std::enable_shared_from_this<Entity> {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    // Makes a T under `parent` and wakes it. `initData` goes to its constructor.
    template <class T, class... InitData>
    static T& CreateWithParent(Entity& parent, InitData&&... initData) {
        auto entity = std::make_shared<T>(std::forward<InitData>(initData)...);
        parent.NewEntity(entity);
        return *entity;
    }
    template <class T, class... InitData>
    static T& Create(InitData&&... initData) {
        return CreateWithParent<T>(Master(), std::forward<InitData>(initData)...);
    }
    template <class T, class... InitData>
    T& CreateChild(InitData&&... initData) {
        return CreateWithParent<T>(*this, std::forward<InitData>(initData)...);
    }

    // Tears the entity down, children included. Does nothing for null, or for one already (being) destroyed.
    static void Destroy(Entity* entity);
    static bool IsVaild(const Entity* entity) { return entity != nullptr && !entity->IsDisposed; }

    // True from the start of Destroy on.
    bool IsTearingDown() const { return mIsTearingDown; }

    // The root of the running fight. Throws when there is none.
    static Entity& Master();
    // The root this entity was made under.
    MasterEntity& World() const { return *mWorld; }
    // The battle that this entity belongs to.
    BattleContext& Battle() const;

    Entity* Parent() const { return mParent; }

    // Throws when the entity already has a component of exactly this class.
    template <class T, class... InitData>
    T& AddComponent(InitData&&... initData) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<InitData>(initData)...)));
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    // The first component that is a T, or null.
    template <class T>
    T* GetComponent() const {
        for (Component* component : Components) {
            if (auto* found = dynamic_cast<T*>(component)) {
                return found;
            }
        }
        return nullptr;
    }

    static constexpr int kForever = -1;
    // Fires `loopTimes` + 1 times, or until removed when negative; at most once a tick, and excess time is dropped.
    std::int64_t StartScheduler(std::function<void()> callback, float intervalTime, int loopTimes);
    std::int64_t StartSchedulerOnce(std::function<void()> callback, float intervalTime);
    void RemoveScheduler(std::int64_t id);
    void RemoveAllScheduler() { mSchedulerList.clear(); }
    // Completes after that much battle time; never, if this entity is destroyed first.
    [[nodiscard]] Task WaitAsync(float seconds);

    // Advances the timers. An override calls it first.
    virtual void Update(float dt);

    std::int64_t Id = 0;
    std::string Name;
    bool IsDisposed = false;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    const std::vector<Entity*>& Children() const { return mChildren; }
    // Throws when the entity has no component of exactly this class.
    template <class T>
    void RemoveComponent() {
        RemoveComponent(typeid(T));
    }
    void SetParent(Entity* parent);

protected:
    Entity() = default;

    // Runs once the entity is in the tree, before its creator gets it.
    virtual void Awake() {}
    virtual void OnDestroy() {}
    virtual void OnSetParent(Entity& /*parent*/) {}

private:
    friend class MasterEntity;

    void NewEntity(const std::shared_ptr<Entity>& child);
    void AddChild(Entity& child);
    void RemoveChild(Entity& child);
    void RemoveComponent(const std::type_info& type);
    void Dispose();

    static inline std::int64_t UniqueID = 1;

    MasterEntity* mWorld = nullptr;
    Entity* mParent = nullptr;
    std::vector<Entity*> mChildren;
    std::vector<Component*> Components;
    std::vector<std::unique_ptr<Component>> mComponentStore;  // Keeps disposed components readable.
    std::vector<std::shared_ptr<SchedulerItem>> mSchedulerList;
    bool mIsTearingDown = false;
};

// A reference to an entity from outside its fight. Tests as empty once the entity is destroyed.
template <class T>
class EntityRef {
public:
    EntityRef() = default;
    EntityRef(T* entity)
        : mEntity(entity), mLife(entity != nullptr ? entity->weak_from_this() : std::weak_ptr<Entity>()) {}

    T* Get() const { return Entity::IsVaild(mLife.lock().get()) ? mEntity : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (Get() == nullptr) {
            throw std::logic_error("use of an empty combat entity reference");
        }
        return *mEntity;
    }

private:
    T* mEntity = nullptr;
    std::weak_ptr<Entity> mLife;
};

}  // namespace gf::Brav::Combat
