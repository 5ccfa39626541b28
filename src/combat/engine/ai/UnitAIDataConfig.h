#pragma once

#include <vector>

#include "combat/engine/CombatTypes.h"
#include "combat/engine/data/ToggleClass.h"
#include "engine/data/Record.h"
#include "framework/util/MathHelper.h"

namespace gf::Brav::Combat {

class UnitEntity;
struct BehaviorBase;
struct SkillDataObject;

// Only Enable and FrobidType bear on a rooster: CustomAIComponent has rules of its own and reads nothing else here.

enum class PatrolType { None, Auto, MarkPath };
GF_ENUM(PatrolType, None, Auto, MarkPath);
enum class AIBehaviorType {
    None = 0,
    Move = 1,
    NormalAttack = 4,
    AutoReleaseSkill = 8,
    ReleaseSkill = 16,
    Custom = 1024
};
GF_ENUM(AIBehaviorType, None, Move, NormalAttack, AutoReleaseSkill, ReleaseSkill, Custom);

enum class AIConditionType { None, TargetNull, TargetDist, EnemyDist };

struct AIConditionBase : Record {
    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    Combat::AIConditionType AIConditionType() const;
};

struct AICondition_TargetNull : AIConditionBase {
    void Describe(Fields& fields) override;

    bool IsNull = true;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    bool IsTrue(const UnitEntity* targetUnit) const { return (targetUnit == nullptr) == IsNull; }
};

struct AIDistanceCondition : AIConditionBase {
    void Describe(Fields& fields) override;

    float Dist = 4;
    gf::JudgeType JudgeType = gf::JudgeType::LTE;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    bool IsTrue(float distance) const { return MathHelper::IsJudgeTrue(distance, Dist, JudgeType); }
};

struct AICondition_TargetDist : AIDistanceCondition {};
struct AICondition_EnnemyDist : AIDistanceCondition {};

struct AIBehaviorConfig {
    void Describe(Fields& fields);

    bool CheckAll = true;
    std::vector<std::shared_ptr<const AIConditionBase>> AIConditionList;
    int Priority = 10;
    int RandomWeights = 10;
    Combat::AIBehaviorType AIBehaviorType{};
    std::shared_ptr<const SkillDataObject> SkillData;
    std::shared_ptr<const Combat::BehaviorBase> BehaviorBase;
};

struct UnitAIDataConfig : ToggleClass {
    void Describe(Fields& fields);

    // Flags that the unit carries for its whole life.
    StatusType FrobidType = StatusType::None;
    Combat::PatrolType PatrolType = Combat::PatrolType::Auto;
    bool IsActiveAttack = true;
    float WarningRange = -1;
    float OutOfRange = -1;
    bool CustomAIBehavior = false;
    std::vector<AIBehaviorConfig> AIBehaviorConfigList;
};

}  // namespace gf::Brav::Combat
