/*
 * Looks up the per-level values of a talent's conditions and lists the fields of each record in
 * the family. Each Describe of a derived record calls its base's first, so inherited fields come
 * along at every step.
 */
#include "combat/engine/talents/TalentConfigs.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"

namespace gf::Brav::Combat {

namespace {

// The complaint tells the log which list is empty: the Hp percentage or the delay. The check comes
// first so that AtLevel is not asked to pick from nothing.
float AtLevelOrZero(const std::vector<float>& values, int level, std::string_view complaint) {
    if (!values.empty()) return AtLevel(values, level);
    Log::Warn("配置错误：{}", complaint);
    return 0;
}

}  // namespace

float TriggerCondiftion::GetHpP(int level) const {
    return AtLevelOrZero(mHpP, level, "血量比例%");
}

float TriggerCondiftion::GetDelayTime(int level) const {
    return AtLevelOrZero(mDelayTime, level, "延时时间");
}

// Enable is inherited from ToggleClass, so it is listed here next to the condition's own fields.
void TriggerCondiftion::Describe(Fields& fields) {
    GF_FIELDS(fields, Enable, mType, mIntervalTime, mEventType, mIsSelf, mJudgeType, mHpP, mDelayTime);
}

void BuffExpandConfigConditionTalent::Describe(Fields& fields) {
    BuffExpandAbilityConfigBase::Describe(fields);
    GF_FIELDS(fields, mActivateCondition, mEndCondition, mIsSelf, mIsRepeat, mOwnerEffect, mTargetEffect);
}

void LayeredTalentConfig::Describe(Fields& fields) {
    BuffExpandConfigConditionTalent::Describe(fields);
    GF_FIELDS(fields, mTriggerProbability, mMaxLayer, mOnceReduceLayer, mBuffEffect);
}

void ChanceTalentConfig::Describe(Fields& fields) {
    LayeredTalentConfig::Describe(fields);
    GF_FIELDS(fields, mCooldownBuiltIn);
}

}  // namespace gf::Brav::Combat
