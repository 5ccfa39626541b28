/*
 * Turns the calls of actions and skills into animator flags and triggers, hit box switches,
 * effects, gauges and sounds. The poses share mCurIsFall: TriggerFall sets it, TriggerStandUp
 * clears it, and in between the guarded poses are dropped, not queued. Hit windows work on the
 * listeners cached from the current model, and opening one closes the others. Effects are spawned
 * under the battle root, so they don't move with the rooster. Playback speeds are taken from the
 * battle's time scale when set, so a change of scale needs UpdateAnimSpeed again.
 */
#include "combat/engine/rooster/CustomGameUnitView.h"

#include "combat/engine/BattleConfigData.h"
#include "combat/engine/BattleContext.h"
#include "combat/engine/FightSounds.h"
#include "combat/engine/rooster/AttackListenner.h"
#include "combat/engine/units/AttributeComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "combat/engine/view/FallNumCtrl.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Particles.h"
#include "framework/core/AudioManager.h"
#include "tables/roosters/StaticCock.h"

namespace gf::Brav::Combat {

namespace {

constexpr float kBodyWidth = 2.1f;
constexpr float kJumpingBodyWidth = 0.8f;
constexpr float kBiteBoxWidth = 1;
constexpr float kWinSoundDelay = 0.8f;
constexpr float kGaugeSpeed = 1.25f;
constexpr float kHitEffectTime = 2;
constexpr const char* kFeatherTag = "yumao";
constexpr const char* kFeatherBurst = "Prefab/Effect/FeatherBoom/baizhanji";
// Attack triggers that may still be waiting in the animator; a fall and a full reset both clear
// them.
constexpr std::array kPendingAttacks{"OnceRelease", "NormalAttack", "HeavyAttack", "JumpAttack"};

void SetWidth(BoxCollider& box, float width) {
    box.SetSize({width, box.Size().y});
}

Sprite LoadFeather(const std::string& plumeColor) {
    const Sprite feather = Sprite::Load("Prefab/Effect/FeatherBoom/" + plumeColor);
    // A plume colour without a picture of its own gets the default feather.
    return feather ? feather : Sprite::Load("Prefab/Effect/FeatherBoom/Default");
}

// The effect removes itself after kHitEffectTime, so a caller may ignore the returned node.
Ref<Node> SpawnHitEffect(const Node& effect, Vec2 position) {
    const Ref<Node> node = Instantiate(effect, BattleContext::Instance->mBattleRoot);
    node->SetLocalScale(1);
    node->SetWorldPosition(Vec3(position, 0));
    node->DestroyAfter(kHitEffectTime);
    return node;
}

}  // namespace

void CustomGameUnitView::LogPose(std::string_view pose) const {
    Log::Debug("{}:{}", IsSelfTeam() ? "我" : "敌", pose);
}

void CustomGameUnitView::TriggerIfUp(std::string_view name) {
    if (!mCurIsFall) mAnimator->SetTrigger(name);
}

void CustomGameUnitView::AnnounceIfUp(std::string_view name) {
    // Tested here as well as in TriggerIfUp, so that the log doesn't show a pose that was refused.
    if (!mCurIsFall) LogPose(fmt::format("Trigger{}", name));
    TriggerIfUp(name);
}

void CustomGameUnitView::SetFlagIfUp(std::string_view name, bool value) {
    if (!mCurIsFall) mAnimator->SetFlag(name, value);
}

void CustomGameUnitView::SetFightStatus(bool on) {
    // Passing false does nothing, so this can't be used to leave the fighting stance.
    if (on) mAnimator->SetFlag("Fighting", true);
}

void CustomGameUnitView::SetMoveStatus(bool on, bool moveBack) {
    if (mCurIsFall) return;
    LogPose("SetMoveStatus");
    mAnimator->SetFlag("Moving", on);
    mAnimator->SetFlag("MoveBack", moveBack);
}

void CustomGameUnitView::SetMoveSpeed(float speed) {
    mAnimator->SetNumber("MoveSpeed", speed);
}

void CustomGameUnitView::TriggerFall() {
    // Cleared directly, because once mCurIsFall is set SetReleaseSkillStatus(false) is refused and
    // the casting pose would stay held.
    mAnimator->SetFlag("Release", false);
    // An attack asked for just before the fall would otherwise still be waiting and could play
    // after it.
    for (const char* trigger : kPendingAttacks) mAnimator->ResetTrigger(trigger);
    LogPose("Fall");
    mAnimator->SetTrigger("Fall");
    // From here until TriggerStandUp the guarded poses do nothing; the fall, struggle, death and
    // win poses still act.
    mCurIsFall = true;
}

void CustomGameUnitView::TriggerStruggle() {
    LogPose("Struggle");
    mAnimator->SetTrigger("Struggle");
}

void CustomGameUnitView::TriggerStandUp() {
    LogPose("StandUp");
    mAnimator->SetTrigger("StandUp");
    mCurIsFall = false;
}

void CustomGameUnitView::ResetTriggerStandUp() {
    LogPose("ResetTriggerStandUp");
    mAnimator->ResetTrigger("StandUp");
}

void CustomGameUnitView::TriggerDead() {
    // A stand-up still waiting in the animator could otherwise lift a dead rooster.
    mAnimator->ResetTrigger("StandUp");
    mAnimator->SetTrigger("Dead");
}

void CustomGameUnitView::TriggerWin() {
    LogPose("Win");
    mAnimator->SetFlag("Win", true);
    // Only the player's victory has a sound, and it waits 0.8 seconds after the pose begins.
    if (IsSelfTeam()) StartSchedulerOnce([] { AudioManager::PlaySound(FightSounds::kWin); }, kWinSoundDelay);
}

void CustomGameUnitView::ResetReleaseSpecialOver() {
    mAnimator->ResetTrigger("ReleaseSpecialOver");
}

void CustomGameUnitView::ResetAnimation() {
    for (const char* flag : {"Release", "Moving", "Win"}) mAnimator->SetFlag(flag, false);
    for (const char* trigger : kPendingAttacks) mAnimator->ResetTrigger(trigger);
    for (const char* trigger :
         {"Fall", "StandUp", "Dead", "Attacked", "Struggle", "ReleaseSpecial", "ReleaseSpecialOver"}) {
        mAnimator->ResetTrigger(trigger);
    }
    // Played last, after the flags and triggers are cleared, so that none of them pulls the
    // animator out of Idle again.
    mAnimator->Play("Idle");
}

void CustomGameUnitView::UpdateAnimSpeed() {
    // The test covers a view whose model has not been bound or has no Animator.
    if (mAnimator) mAnimator->SetSpeed(BattleContext::Instance->mTimeScale);
}

void CustomGameUnitView::StartHeadAttackCheck(bool normalAttack) {
    // A peck takes its box width from the battle config, a bite uses 1. The width is set on each
    // attack, since both use the same head boxes, and before they are switched on.
    const float width = normalAttack ? BattleContext::Instance->Config().mNormalAttackBoxLen : kBiteBoxWidth;
    for (const auto& listener : mColliderListennerList) {
        if (listener->mColliderType == ColliderType::Head) SetWidth(*listener->GetComponent<BoxCollider>(), width);
    }
    OpenHitBoxes(ColliderType::Head);
}

void CustomGameUnitView::OpenHitBoxes(std::optional<ColliderType> type) {
    // An empty `type` equals no listener's type, so StopAttackCheck switches every box off through
    // this same line.
    for (const auto& listener : mColliderListennerList) listener->SetActive(listener->mColliderType == type);
}

void CustomGameUnitView::UpdateBoxToJump() {
    SetWidth(*GetComponent<BoxCollider>(), kJumpingBodyWidth);
}

void CustomGameUnitView::ResetBox() {
    // Changes the width only; the height stays as the model has it.
    SetWidth(*GetComponent<BoxCollider>(), kBodyWidth);
}

void CustomGameUnitView::SetRigidbodyPosition(Vec2 targetPosition) {
    mRigidbody2D->MovePosition(targetPosition);
}

void CustomGameUnitView::PlayAttackedEffect(Vec2 position, bool isHeavyAttack) {
    const Static_Cock_t* species = StaticDataInterface::Cocks.GetCock(mSID);
    // An unknown species gets no effect at all, not even the one for heavy attacks.
    if (!species) return;
    const BattleContext& battle = *BattleContext::Instance;
    if (const Ref<Node> burst = Assets::LoadTemplate(kFeatherBurst)) {
        // The tag is how the loop below finds the bursts among the battle root's other children.
        SpawnHitEffect(*burst, position)->SetTag(kFeatherTag);
    }
    // All the bursts in the air share one picture.
    const Sprite feather = LoadFeather(species->PlumeColor);
    // Includes bursts thrown earlier by the other rooster, which change to this one's feathers
    // too.
    for (const Ref<Node>& node : battle.mBattleRoot->Children()) {
        if (node->Tag() == kFeatherTag) node->GetComponentInChildren<Particles>()->SetSprite(feather);
    }
    if (isHeavyAttack && battle.Config().mAttackedEffect) SpawnHitEffect(*battle.Config().mAttackedEffect, position);
}

Ref<Node> CustomGameUnitView::MakeFeatherBurst() const {
    const Static_Cock_t* species = StaticDataInterface::Cocks.GetCock(mSID);
    const Ref<Node> burst = Assets::LoadTemplate(kFeatherBurst);
    // Tested before anything is spawned, so a null result leaves no node behind.
    if (!species || !burst) return nullptr;
    const Ref<Node> copy = SpawnHitEffect(*burst, Vec2());
    copy->SetActive(false);
    copy->GetComponentInChildren<Particles>()->SetSprite(LoadFeather(species->PlumeColor));
    return copy;
}

void CustomGameUnitView::UpdateFallNum(bool isCrit) {
    // The gauge counts Hp lost, in percent: an HpFraction of 0.25 shows 75.
    const float lost = MathHelper::CompareNumber(0, 100, (1 - mUnitEntity->mAttributeComponent->HpFraction()) * 100);
    // Hidden as long as nothing is lost.
    mFallNumWidget->SetActive(lost != 0);
    mFallNumWidget->InitNumber(Truncate(lost), isCrit);
}

void CustomGameUnitView::StartFallTime() {
    mFallTimeAnimator->SetActive(true);
    mFallTimeAnimator->Play("FallTime");
    // Runs a quarter faster than the battle: a time scale of 2 gives a speed of 2.5.
    mFallTimeAnimator->SetSpeed(kGaugeSpeed * BattleContext::Instance->mTimeScale);
}

void CustomGameUnitView::SetFallTimePause(bool pause) {
    mFallTimeAnimator->SetSpeed(pause ? 0.0f : 1.0f);
}

void CustomGameUnitView::StartLose() {
    // The defeat uses the same animator as the countdown and takes its place. EndFallTime may have
    // switched the node off, so it is switched on first.
    mFallTimeAnimator->SetActive(true);
    mFallTimeAnimator->Play("Lose");
    if (IsSelfTeam()) AudioManager::PlaySound(FightSounds::kLose);
}

void CustomGameUnitView::EndFallTime() {
    // Hides whichever of the two animations is showing.
    mFallTimeAnimator->SetActive(false);
}

}  // namespace gf::Brav::Combat
