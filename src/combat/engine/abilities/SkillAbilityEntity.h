#pragma once

#include "combat/engine/abilities/AbilityEntity.h"
#include "combat/engine/data/SkillDataObject.h"

namespace gf::Brav::Combat {

class BuffAbilityEntity;

// A skill that a unit has: its cooldown, and the buffs it keeps on its owner.
class SkillAbilityEntity : public AbilityEntity {
public:
    SkillAbilityEntity(UnitEntity& owner, std::shared_ptr<const SkillDataObject> data)
        : AbilityEntity(owner), mSkillData(std::move(data)) {}

    void ActivateAbility() override;
    void Update(float dt) override;

    // One cast, not yet begun. Null when the record has no template.
    SkillExecution* CreateExecution();

    const std::shared_ptr<const SkillDataObject> mSkillData;
    // Ready at 0 or below.
    float mCooldownTime = 0;
    int mLevel = 1;

protected:
    void EndAbility() override;

private:
    std::vector<BuffAbilityEntity*> mChildBuffList;
};

}  // namespace gf::Brav::Combat
