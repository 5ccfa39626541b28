#pragma once

#include "combat/engine/data/BuffDataObject.h"
#include "combat/engine/data/SkillDataObject.h"

namespace gf::Brav::Combat {

// A piece of battle gear: "Data/Prop/Prop_<Id>". Such records load, but no fight equips them.
struct PropDataObject : CustomSerializedAsset {
    void Describe(Fields& fields) override;

    Sprite Icon;
    std::string Description = "道具描述未设置";
    Ref<Node> BattleModel;
    int SellPrice = 1, StrengthGold = 1, RequireRank = 1, UnLockRank = 1;
    int HP = 100, Attack = 1, CritRate = 1, CritDamage = 1, MoveSpeed = 1, CoolDownSpeed = 1;
    int MinAttackRange = 1, MaxAttackRange = 1;
    std::vector<std::shared_ptr<const SkillDataObject>> SkillList;
    std::vector<std::shared_ptr<const BuffDataObject>> BuffList;
};

}  // namespace gf::Brav::Combat
