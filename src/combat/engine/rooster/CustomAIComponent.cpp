/*
 * Runs the decision loop of a computer-steered rooster: find a target, check that it may act,
 * observe the fight, draw an action by weight and hand it to the behaviour component. Campaign
 * fights decide only once the current walk is over, while PvP fights decide on each update and may
 * break off a walk to attack. The last action and the attack index are kept between decisions and
 * feed the next observation.
 */
#include "combat/engine/rooster/CustomAIComponent.h"

#include "combat/engine/BattleConfigData.h"
#include "combat/engine/BattleContext.h"
#include "combat/engine/BattleDirector.h"
#include "combat/engine/abilities/SkillAbilityEntity.h"
#include "combat/engine/rooster/CustomBehaviorComponent.h"
#include "combat/engine/units/AttackComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "framework/util/RandomHelper.h"
#include "tables/roosters/StaticSkill.h"

namespace gf::Brav::Combat {

namespace {

constexpr float kBorderMargin = 6;
constexpr float kShortestStand = 0.1f, kLongestStand = 0.3f;
constexpr float kShortestStride = 3, kLongestStride = 4;
constexpr std::array<std::string_view, 6> kRadicalSkills{"WuDiJinShen",   "WuDiJinShen2",   "YuanLiBaoZha",
                                                         "YuanLiBaoZha2", "JuFengChanShen", "JuFengChanShen2"};

bool isRadicalSkill(const std::string& skillId) {
    Log::Debug("isRadicalSkill isRadicalSkill mBehaviorComponent.mSkill.mSkillData.Id === {}", skillId);
    if (std::ranges::find(kRadicalSkills, skillId) == kRadicalSkills.end()) return false;
    Log::Debug("isRadicalSkill isRadicalSkill isRadicalSkill true");
    return true;
}

// The actions must stand in the same order as the weights, which begin at Stand because None has
// no weight.
AIActionType Pick(const AIWeights& weights) {
    using enum AIActionType;
    static const std::vector kActions{Stand, MoveForward, MoveBackward, NormalAttack, SkillAttack};
    return RandomHelper::RandomItemByWeights(kActions, std::vector(weights.values.begin(), weights.values.end()));
}

}  // namespace

CustomAIComponent& AIOf(const UnitEntity& unit) {
    return dynamic_cast<CustomAIComponent&>(*unit.mAIComponent);
}

float CustomAIComponent::mTargetDistX() const {
    if (!mTargetUnit) return std::numeric_limits<float>::max();
    const UnitEntity& unit = mOwnerUnit();
    // The positions are one mCockWidth apart when the bodies just touch, so that width is taken
    // off and closer roosters give a negative gap.
    return std::abs(unit.mPosition().x - mTargetUnit->mPosition().x) - unit.Battle().Config().mCockWidth;
}

void CustomAIComponent::Update(float dt) {
    AIComponent::Update(dt);
    const UnitEntity& unit = mOwnerUnit();
    // Comes before the CanDecide check, so a rooster that may not decide for itself still gets a
    // target.
    if (!mTargetUnit) mTargetUnit = unit.Battle().FindFirstEnemyUnit(unit.mGroupType);
    if (!CanDecide()) return;
    const bool isMoving = BehaviorOf(unit).mCurMoveExecution != nullptr;
    if (unit.Battle().mDirector->IsPvpFight()) {
        ThinkNextAction(isMoving);
    } else if (!isMoving) {
        ExecNextAction();
    }
}

bool CustomAIComponent::CanDecide() const {
    const UnitEntity& unit = mOwnerUnit();
    const BattleContext& battle = unit.Battle();
    if (!mAIEnable || !mAIData || !battle.mIsRunning() || !battle.mIsAIEnable || unit.mIsDead) return false;
    if (unit.mGroupType != GroupType::EnemyTeam && !battle.mDirector->mIsAutoBattle) return false;
    const CustomBehaviorComponent& behavior = BehaviorOf(unit);
    // Later steps rely on these checks: Observe dereferences the target and reads the attack list
    // by index, and ExecNormalAttack takes a remainder by the list's size. A walk is not a
    // behaviour execution, so it does not block a decision here.
    return !behavior.mCurBehaviorExection && !behavior.mNormalAttackList.empty() && mTargetUnit;
}

AISituation CustomAIComponent::Observe(bool isPvp) const {
    const UnitEntity& unit = mOwnerUnit();
    const CustomBehaviorComponent& behavior = BehaviorOf(unit);
    const float cooldown = unit.mAttackComponent->mAttackIntervalTime;
    const float border = unit.Battle().Config().GetBackwardBorder(unit.IsSelfTeam());
    AISituation now{
        .gap = mTargetDistX(),
        .nextAttack = behavior.mNormalAttackList.at(mNormalAttackIndex),
        .lastAction = mLastAIActionType,
        .isAttackReady = unit.mIsEnableAttack() && (isPvp ? cooldown <= 0 : cooldown < 0),
        .isSkillReady = behavior.mSkill && behavior.mSkill->mCooldownTime <= 0 && unit.mIsEnableReleaseSkill(),
        .isNearBorder = std::abs(border - unit.mPosition().x) <= kBorderMargin,
        .isTargetAttacking = BehaviorOf(*mTargetUnit).mAttackType != AttackType::None,
        .isTargetDown = mTargetUnit->mIsFall,
    };
    // Only the PvP weights read these two fields. A skill without a table row keeps the default
    // range of 1 to 2.
    if (isPvp && behavior.mSkill) {
        const std::string& skillId = behavior.mSkill->mSkillData->Id;
        now.isRadicalSkill = isRadicalSkill(skillId);
        if (const Static_Skill_t* row = StaticDataInterface::Skill.GetSkill(skillId))
            now.skillRange = {row->GoodRangeMin, row->GoodRangeMax};
    }
    return now;
}

void CustomAIComponent::ExecNextAction() {
    const AIActionType picked = Pick(AIWeights::ForCampaign(Observe(false), mAIDifficultyLevel));
    // The cooldown starts at exactly 0, which here does not count as ready, so the first attack has to be forced.
    CarryOut(mLastAIActionType == AIActionType::None ? AIActionType::NormalAttack : picked);
}

void CustomAIComponent::ThinkNextAction(bool isMoving) {
    const AIActionType picked = Pick(AIWeights::ForPvp(Observe(true)));
    // During a walk, a drawn Stand or move is discarded before CarryOut, so it does not count as
    // the last action and the walk goes on. An attack or skill goes through, and the behaviour
    // stops the walk itself.
    if (!isMoving || picked == AIActionType::NormalAttack || picked == AIActionType::SkillAttack) CarryOut(picked);
}

void CustomAIComponent::CarryOut(AIActionType action) {
    const UnitEntity& unit = mOwnerUnit();
    mLastAIActionType = mCurAIActionType = action;
    Log::Debug("【{}】-{}", EnumName(action), unit.IsSelfTeam() ? "我" : "敌");
    // A step of random length along the facing direction, so subtracting it backs away without
    // turning the formula round. From x = 10 with Forward() at 1 and a draw of 3.5, the targets
    // are 13.5 and 6.5.
    const auto stride = [&unit] { return unit.Forward() * RandomHelper::RandomRange(kShortestStride, kLongestStride); };
    switch (action) {
        case AIActionType::Stand: ExecCockStand(RandomHelper::RandomRange(kShortestStand, kLongestStand)); break;
        case AIActionType::MoveForward: ExecCockMove(unit.mPosition().x + stride()); break;
        case AIActionType::MoveBackward: ExecCockMove(unit.mPosition().x - stride()); break;
        case AIActionType::NormalAttack: ExecNormalAttack(); break;
        case AIActionType::SkillAttack: ExecReleaseSkill(); break;
        case AIActionType::None: Log::Warn("无AI行为"); break;
    }
}

void CustomAIComponent::ExecCockStand(float seconds) {
    BehaviorOf(mOwnerUnit()).WaitTime(seconds);
}

void CustomAIComponent::ExecCockMove(float targetX) {
    BehaviorOf(mOwnerUnit()).Move(targetX, 1, true);
}

void CustomAIComponent::ExecReleaseSkill() {
    BehaviorOf(mOwnerUnit()).ReleaseSkill();
}

void CustomAIComponent::ExecNormalAttack() {
    CustomBehaviorComponent& behavior = BehaviorOf(mOwnerUnit());
    const AttackType kind = behavior.mNormalAttackList.at(mNormalAttackIndex);
    // Observe reads this index to judge the reach of the coming attack, so it moves on only when
    // an attack is carried out. With three entries it runs 0, 1, 2, 0.
    mNormalAttackIndex = (mNormalAttackIndex + 1) % behavior.mNormalAttackList.size();
    behavior.Attack(kind);
}

}  // namespace gf::Brav::Combat
