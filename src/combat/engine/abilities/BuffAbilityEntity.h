#pragma once

#include "combat/engine/abilities/AbilityEntity.h"
#include "combat/engine/data/BuffDataObject.h"
#include "combat/engine/units/EventComponent.h"

namespace gf::Brav::Combat {

class BuffExpandAbilityEntity;

// A buff on a unit: attribute changes, status flags, child buffs, action lists and talents, all undone when it ends.
// Buffs do not stack; each attachment is a buff of its own.
class BuffAbilityEntity : public AbilityEntity, public IEventHandler {
public:
    BuffAbilityEntity(UnitEntity& owner, std::shared_ptr<const BuffDataObject> data)
        : AbilityEntity(owner), mBuffData(std::move(data)), mLifeTime(mBuffData->DefaultContinueTime) {}

    // Attaches and activates each record on `owner`, and appends the buffs to `attached`.
    static void AttachAll(const std::vector<std::shared_ptr<const BuffDataObject>>& records, UnitEntity& owner,
                          UnitEntity* caster, std::vector<BuffAbilityEntity*>& attached);

    void ActivateAbility() override;
    void Update(float dt) override;
    void EventHandler(EventTriggerType eventType) override;
    // Runs an action list, which stops when the buff ends.
    void ExecEvent(const EventData& eventData);

    const std::shared_ptr<const BuffDataObject> mBuffData;
    UnitEntity* mCasterUnit = nullptr;
    // One of a rooster's talents or cards, which stays on after its effect has run out.
    bool mIsTanlent = false;
    // Seconds left; 0 or less is no limit.
    float mLifeTime;
    // A talent's star, or the level of the skill that cast the buff.
    int mLevel = 1;

protected:
    void EndAbility() override;

private:
    // Puts the flags and attribute changes on (+1) or takes them off (-1).
    void Apply(int sign);
    void Arm(const EventData& eventData);

    std::vector<BuffAbilityEntity*> mChildBuffs;
    std::vector<BuffExpandAbilityEntity*> mBuffExpandAbilityList;
};

}  // namespace gf::Brav::Combat
