/*
 * Describes a unit as data: its model, starting attributes, normal attack, skills, buffs and AI
 * settings. Skills and buffs are shared const records, so several units can refer to the same one
 * and none can change it through this record.
 */
#pragma once

#include "combat/engine/ai/UnitAIDataConfig.h"
#include "combat/engine/data/AttributeRecords.h"
#include "combat/engine/data/BuffDataObject.h"
#include "combat/engine/data/SkillDataObject.h"

namespace gf::Brav::Combat {

// What a unit is made from: "Data/Unit/Unit_<Id>".
struct UnitDataObject : CustomSerializedAsset {
    void Describe(Fields& fields) override;

    Ref<Node> UnitMode;
    float UnitModeScale = 1;
    // Only Base sub-keys take effect.
    std::vector<AttributeValue> mUnitAttributeList{
        {AttributeType::MaxHPBase, 100},         {AttributeType::AttackPowerBase, 10},
        {AttributeType::MoveSpeedBase, 5},       {AttributeType::AttackSpeedBase, 10},
        {AttributeType::CritProbabilityBase, 5}, {AttributeType::CritMultiplierBase, 50},
    };
    bool IsHideHp = false;
    // Null until a record names one; it is a field of its own and not an entry of SkillList.
    std::shared_ptr<const SkillDataObject> DefaultNormalAttack;
    std::vector<std::shared_ptr<const SkillDataObject>> SkillList;
    std::vector<std::shared_ptr<const BuffDataObject>> BuffList;
    UnitAIDataConfig AIData;
};

}  // namespace gf::Brav::Combat
