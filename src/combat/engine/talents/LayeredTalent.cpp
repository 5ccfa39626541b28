/*
 * Counts a talent's activations as layers and takes them off when its end condition fires or the
 * talent is destroyed. Layers go on through AddLayer once CanAddLayer has agreed, and come off in
 * OnEndTalent, which reports them to OnLayersRemoved and runs the talent out with the last one.
 * ChanceTalent fixes that order for its subclasses and leaves them Perform.
 */
#include "combat/engine/talents/LayeredTalent.h"

#include <algorithm>

#include "combat/engine/BattleContext.h"
#include "engine/core/Log.h"
#include "framework/util/RandomHelper.h"

namespace gf::Brav::Combat {

// mIsActivated is not cleared when layers are lost, so with mIsRepeat off the first layer is also
// the last.
bool LayeredTalent::CanAddLayer() const {
    const bool isFull = mLayerConfig.mMaxLayer > 0 && mCurLayer >= mLayerConfig.mMaxLayer;
    return !isFull && (mLayerConfig.mIsRepeat || !mIsActivated);
}

void LayeredTalent::AddLayer(UnitEntity& target) {
    mIsActivated = true;
    if (mCurLayer++ == 0) mBuffEffect = AddEffect(mLayerConfig.mBuffEffect, target);
}

bool LayeredTalent::RollChance() const {
    const int percent = mLayerConfig.mTriggerProbability;
    return percent == LayeredTalentConfig::kAlways || RandomHelper::RandomRange(0, 100) < percent;
}

void LayeredTalent::OnEndTalent(bool abilityEnd) {
    if (mCurLayer == 0) return;
    const int perEnd = mLayerConfig.mOnceReduceLayer;
    // With 5 layers and mOnceReduceLayer at 2, successive ends leave 3, 1 and 0; destruction
    // removes all 5 at once.
    const int count = abilityEnd || perEnd <= 0 ? mCurLayer : std::min(mCurLayer, perEnd);
    OnLayersRemoved(count);
    mCurLayer -= count;
    if (mCurLayer > 0) return;
    RemoveEffect(std::exchange(mBuffEffect, nullptr));
    Log::Debug("天赋失效：{}", BuffId());
    RunOut();
}

void ChanceTalent::Update(float dt) {
    LayeredTalent::Update(dt);
    // Stops at exactly 0, which the == 0 test in OnActivateTalent relies on.
    mCurCooldownBuiltIn = std::max(mCurCooldownBuiltIn - dt, 0.0f);
}

void ChanceTalent::OnActivateTalent() {
    UnitEntity* target = GetTargetUnit(mChanceConfig.mIsSelf);
    if (!CanAddLayer() || !target) return;
    OnAttempt(*target);
    if (mCurCooldownBuiltIn == 0 && RollChance()) {
        if (SkillAbilityEntity* playerSkill = Battle().GetPlayerSkill()) {
            Log::Debug("{}{}", ActivationNotice(), BuffId());
            NotifyStatus(true);
            Perform(*target, *playerSkill);
            mCurCooldownBuiltIn = mChanceConfig.mCooldownBuiltIn;
        } else {
            Log::Debug("获取主角技能为空");
        }
    }
    AddLayer(*target);
}

}  // namespace gf::Brav::Combat
