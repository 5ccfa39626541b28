#pragma once

namespace gf::Brav::Combat {

class Entity;

// A part of a combat entity, ticked on battle time. Not to be confused with the scene's gf::Component.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Runs once, as soon as the component is on its entity.
    virtual void Setup() {}
    virtual void Update(float /*dt*/) {}
    virtual void OnDestroy() {}
    void Dispose() { IsDisposed = true; }

    Entity& Owner() const { return *mOwner; }
    bool Disable() const { return !Enable; }

    bool IsDisposed = false;
    bool Enable = true;

private:
    friend class Entity;
    Entity* mOwner = nullptr;
};

// The first component of every entity: passes the tick on to the entity itself.
class UpdateComponent : public Component {
public:
    void Update(float dt) override;
};

}  // namespace gf::Brav::Combat
