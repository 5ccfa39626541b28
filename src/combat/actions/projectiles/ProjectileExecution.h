#pragma once

#include "combat/actions/projectiles/Projectiles.h"

namespace gf::Brav::Combat {

// Base of the projectiles' executions. It owns the scene object, keeps it hidden through the start delay, plays the
// sound once and then calls Fly on every tick.
class ProjectileExecution : public ActionExecutionEntity {
public:
    void Update(float dt) final;

protected:
    // Puts the bullet's object at its start position. A bullet without a template is logged and ends.
    void Launch(const BulletAction& bullet, Vec3 scale, float startDelay);
    // The start delay is over.
    virtual void OnAppear() {}
    virtual void Fly(float dt) = 0;
    void OnDestroy() override;

    // A hidden copy of `source` in the arena, animated at the battle's speed.
    Ref<Node> CreateObject(const Node& source, Vec3 position, Vec3 scale) const;
    // A uniform scale, mirrored for the enemy team.
    Vec3 Facing(float scale) const;
    // The world angle of one that is measured from straight ahead.
    float Heading(float degrees) const;
    void Advance(float degrees, float length);
    // Shows `effect`, if it is switched on.
    void ShowEffect(const EffectConfig& effect, Vec3 position) const;

    // From the object to the opponent along the ground, and to its breast. kFar when there is none or it is immune.
    float GetTargetDest() const;
    float GetTargetDistance() const;

    Ref<Node> mEffect;

private:
    void Awake() final;
    void PlaySound();

    const BulletAction* mBullet = nullptr;
    Signal<UnitEntity&>::Token mOnFightOver = 0;
    float mWaitTime = 0;
    bool mAlreadyAppear = false;
};

template <class Record>
using Projectile = ActionExecution<Record, ProjectileExecution>;

}  // namespace gf::Brav::Combat
