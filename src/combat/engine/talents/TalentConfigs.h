#pragma once

#include "combat/engine/data/BuffDataObject.h"

namespace gf::Brav::Combat {

// When a talent starts or stops. Per-level lists are read with the talent's star.
struct TriggerCondiftion : ToggleClass {
    void Describe(Fields& fields);
    bool Is(EventExecType type) const { return Enable && mType == type; }
    // Both warn and give 0 for an empty list.
    float GetHpP(int level) const;
    float GetDelayTime(int level) const;

    EventExecType mType = EventExecType::Now;
    float mIntervalTime = 1;
    EventTriggerType mEventType = EventTriggerType::PostGiveAttack;
    // HpP: whose Hp is watched, how it is compared, and with what percentage.
    bool mIsSelf = true;
    JudgeType mJudgeType = JudgeType::GT;
    std::vector<float> mHpP;
    // DelayTime. As an end condition it counts from the latest activation.
    std::vector<float> mDelayTime;
};

struct BuffExpandConfigConditionTalent : BuffExpandAbilityConfigBase {
    void Describe(Fields& fields) override;

    TriggerCondiftion mActivateCondition;
    TriggerCondiftion mEndCondition;
    // The talent's target is its owner, or else the owner's opponent.
    bool mIsSelf = true;
    // False: acts on its first activation only.
    bool mIsRepeat = true;
    EffectConfig mOwnerEffect;
    EffectConfig mTargetEffect;
};

struct LayeredTalentConfig : BuffExpandConfigConditionTalent {
    static constexpr int kAlways = -1;

    void Describe(Fields& fields) override;

    // Percent.
    int mTriggerProbability = kAlways;
    // 0 or less: no cap.
    int mMaxLayer = -1;
    // Layers lost each time the end condition fires; 0 or less: all.
    int mOnceReduceLayer = -1;
    // On the target for as long as there are layers.
    EffectConfig mBuffEffect;
};

// Failed tries use up layers too, so do not combine a chance or a cooldown with a cap or with mIsRepeat off.
struct ChanceTalentConfig : LayeredTalentConfig {
    void Describe(Fields& fields) override;

    float mCooldownBuiltIn = 0;
};

}  // namespace gf::Brav::Combat
