/*
 * Lists the fields of the AI records for the data layer and derives a condition's enum value from
 * its registration.
 */
#include "combat/engine/ai/UnitAIDataConfig.h"

#include "combat/engine/ai/BehaviorBase.h"
#include "combat/engine/data/RegistryAttribute.h"
#include "combat/engine/data/SkillDataObject.h"

namespace gf::Brav::Combat {

AIConditionType AIConditionBase::AIConditionType() const {
    // The registered Order is cast unchecked, so it must agree with the enum: 2 reads as
    // TargetDist.
    return static_cast<Combat::AIConditionType>(AIConditionAttribute::Of(*this).Order);
}

void AICondition_TargetNull::Describe(Fields& fields) {
    GF_FIELDS(fields, IsNull);
}

// Serves both distance conditions, which add no fields of their own.
void AIDistanceCondition::Describe(Fields& fields) {
    GF_FIELDS(fields, Dist, JudgeType);
}

void AIBehaviorConfig::Describe(Fields& fields) {
    GF_FIELDS(fields, CheckAll, AIConditionList, Priority, RandomWeights, AIBehaviorType, SkillData, BehaviorBase);
}

void UnitAIDataConfig::Describe(Fields& fields) {
    GF_FIELDS(fields, Enable, FrobidType, PatrolType, IsActiveAttack, WarningRange, OutOfRange, CustomAIBehavior,
              AIBehaviorConfigList);
}

}  // namespace gf::Brav::Combat
