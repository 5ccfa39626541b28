/*
 * Takes a fight from an empty field to its result on top of the shared BattleContext. InitBattle
 * hooks this manager into the context once, and after that each fight clears the field, places
 * roosters and starts. A placed rooster is at first only a view without a unit, so clearing and
 * swapping handle such views apart from the units. The first team to be cleared decides the round,
 * and its winner is remembered so that RevertBattle can bring it back for the next one.
 */
#include "battle/BattleManager.h"

#include "battle/CameraCtrl.h"
#include "battle/controls/PlayerController.h"
#include "combat/engine/BattleContext.h"
#include "combat/engine/abilities/SkillAbilityEntity.h"
#include "combat/engine/data/UnitDataObject.h"
#include "combat/engine/rooster/AIWeights.h"
#include "combat/engine/rooster/CustomAIComponent.h"
#include "combat/engine/rooster/CustomBehaviorComponent.h"
#include "combat/engine/rooster/CustomGameUnitView.h"
#include "combat/engine/units/AttributeComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/assets/Assets.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "framework/Constant.h"
#include "framework/overlays/TransitionScene.h"
#include "model/formulas/Stats.h"
#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "model/run/RunningManager.h"
#include "tables/campaign/StaticGamelevel.h"
#include "tables/roosters/StaticCock.h"
#include "village/guide/GuideManager.h"

namespace gf {

using namespace Brav::Combat;

namespace {

constexpr float kSlowMotionScale = 0.2f;
// Counted in slowed time: 0.2 at a scale of 0.2 lasts about one real second.
constexpr float kFinishSlowMotionTime = 0.2f;
constexpr float kSurvivorReturnDelay = 0.1f;
constexpr float kFlashTime = 1;
// Not zero, so a cooldown of 0 divided by it gives 0.
constexpr float kNoSkillCoolDown = 100;

BattleContext& Battle() {
    // Needs a live context. Code that may run without one has to test Instance first, as
    // GetSkillAbilityEntity does.
    return *BattleContext::Instance;
}

}  // namespace

void BattleManager::Describe(Fields& fields) {
    BattleDirector::Describe(fields);
    GF_FIELDS(fields, mCockPrefab, mPlayerController, mCameraCtrl);
    // The showcase arena has no controls.
    GF_OPTIONAL(fields, mPlayerController);
}

void BattleManager::Start() {
    if (TransitionScene::Instance) TransitionScene::Instance->DoFadeOut();
}

void BattleManager::OnDestroy() {
    // Both settings are global and would otherwise carry over into whatever runs after the battle.
    Time::SetScale(1);
    Input::SetMultiTouch(false);
}

void BattleManager::InitBattle() {
    BattleContext& battle = Battle();
    battle.mDirector = this;
    battle.mAIComponentType = MakeComponent<CustomAIComponent>;
    battle.mBehaviorComponentType = MakeComponent<CustomBehaviorComponent>;
    // The event names the side that was cleared, so the player's own team going down is a loss.
    // Each call of InitBattle adds another pair of handlers, which is why it must run only once.
    battle.OnSelfClear.Add(WhileAlive(this, [this] { OnTeamCleared(false); }));
    battle.OnEnemyClear.Add(WhileAlive(this, [this] { OnTeamCleared(true); }));
    OnStandUp = [] { GuideManager::TriggerCommand(GuideCommand::StandUp); };
}

void BattleManager::PreBattle() {
    ClearField();
    // Reset here and not in ClearField, so it lasts through the rounds that RevertBattle begins.
    mIsSelfReborn = false;
}

void BattleManager::ClearField() {
    // Neither the end of a slow motion nor a survivor's return belongs in the next fight.
    RemoveAllScheduler();
    // The timer that would have ended a slow motion has just been removed, so normal speed must be
    // restored by hand.
    Time::SetScale(1);
    Battle().ResetBattle();
    DiscardUnstarted(true);
    DiscardUnstarted(false);
    mIsDecided = false;
    // From here on the last winner is forgotten; whoever needs it must read it before clearing the
    // field.
    mRoundWinner.reset();
}

void BattleManager::DiscardUnstarted(bool isSelf) {
    for (const auto& view : Battle().mBattleRoot->GetComponentsInChildren<CustomGameUnitView>()) {
        // Views that already have a unit are left alone.
        if (view->mUnitEntity || view->mIsSelf != isSelf) continue;
        view->SetActive(false);
        view->GetNode().Destroy();
    }
}

void BattleManager::StartBattle() {
    Battle().StartBattle();
    Input::SetMultiTouch(true);
    GuideManager::TriggerCommand(GuideCommand::StartBattle);
}

BattleManager::CockView BattleManager::CreateCock(CockRecord cockInfo, bool isSelf) {
    if (!cockInfo) {
        Log::Error(" 创建斗鸡为空");
        return nullptr;
    }
    // Both checks come before anything is instantiated, so a failure leaves the field as it was.
    const Static_Cock_t* species = StaticDataInterface::Cocks.GetCock(cockInfo->ID);
    if (!species) {
        Log::Error("数据找不到斗鸡id：{0}", cockInfo->ID);
        return nullptr;
    }
    const Ref<Node> node = Instantiate(mCockPrefab, Battle().mBattleRoot);
    node->GetComponent<RigidBody>()->Teleport((isSelf ? mSelfStartPosition : mEnemyStartPosition)->WorldPosition());

    const CockView view = node->GetComponent<CustomGameUnitView>();
    view->mUID = cockInfo->UID;
    view->mSID = cockInfo->ID;
    // The record is moved into the view, so its ids have to be read before this line.
    view->mCockInfo = std::move(cockInfo);
    view->mGroupType = isSelf ? GroupType::SelfTeam : GroupType::EnemyTeam;
    view->mIsSelf = isSelf;
    if (const Ref<Node> model = Assets::LoadTemplate("Prefab/Cock/" + species->Model)) {
        view->UpdateMode(*model, view->mUnitData->UnitModeScale);
    } else {
        // A missing model is only logged; the caller still gets the view.
        Log::Error("蛐蛐预制体资源不存在：{}", species->ID);
    }
    return view;
}

void BattleManager::UpdateMyCock(CockRecord selfCock) {
    // The player's rooster may have a unit or still be a bare view. The first case is withdrawn
    // here, the second is discarded below.
    if (UnitEntity* old = Battle().mPlayerUnit) {
        BehaviorOf(*old).StopCurAction();
        Battle().WithdrawUnit(*old);
    }
    DiscardUnstarted(true);
    CreateCockEffect(Vec3(Vec2(mSelfStartPosition->WorldPosition()), -1));
    CreateMyCock(std::move(selfCock));
}

void BattleManager::CreateCockEffect(Vec3 position) {
    const Ref<Node> flash = Instantiate(Assets::LoadTemplate("Prefab/Effect/ShanXian"), Battle().mBattleRoot);
    flash->SetWorldPosition(position);
    flash->DestroyAfter(kFlashTime);
}

void BattleManager::OnTeamCleared(bool isWin) {
    // In a double knock-out the other side is cleared a moment later.
    if (std::exchange(mIsDecided, true)) return;
    // A copy, so the winners stay the same even if the team lists change during the steps below.
    const std::vector<UnitEntity*> winners = isWin ? Battle().mSelfTeamList : Battle().mEnemyTeamList;
    if (!winners.empty()) mRoundWinner = SurvivorOf(*winners.front());
    SetSlowMotion(kFinishSlowMotionTime);
    StopAllUnitAction();
    // Only now, because a transformed winner has just got its own model back.
    for (const UnitEntity* unit : winners) ViewOf(*unit)->TriggerWin();
    if (OnGameOverAction) OnGameOverAction(isWin);
}

BattleManager::Survivor BattleManager::SurvivorOf(const UnitEntity& unit) {
    const CockRecord record = ViewOf(unit)->mCockInfo;
    // The share of Hp left is applied to the record's hp and rounded down: 0.335 of 150 is 50.25,
    // which gives 50.
    return {record, unit.IsSelfTeam(), Truncate(unit.mAttributeComponent->HpFraction() * record->GetRealData()->hp)};
}

std::optional<BattleManager::Survivor> BattleManager::FindSurvivor() const {
    // A living unit comes first, with its Hp as it is now. The stored winner counts only when
    // nobody is left alive.
    for (const UnitEntity* unit : Battle().AllUnits()) {
        if (!unit->mIsDead) return SurvivorOf(*unit);
    }
    return mRoundWinner;
}

void BattleManager::RevertBattle() {
    // Must come before ClearField, which resets the battle and the stored winner.
    const std::optional<Survivor> survivor = FindSurvivor();
    ClearField();
    mCameraCtrl->ResetCamera();
    if (!survivor) return;
    const auto bringBack = [this, survivor] {
        CreateCock(survivor->record, survivor->isSelf)->mStartHp = survivor->hp;
    };
    // Scheduled after ClearField, which would have removed the timer. The lambda holds its own
    // copy of the survivor.
    StartSchedulerOnce(bringBack, kSurvivorReturnDelay);
}

bool BattleManager::IsPvp() {
    return RunningManager::Instance && RunningManager::Instance->CurBattleType == BattleType::Pvp;
}

float BattleManager::GetUnitFightPower(const UnitEntity& unit) {
    const auto stat = [&unit](AttributeType key) {
        return static_cast<float>(unit.mAttributeComponent->GetByKey(key));
    };
    return static_cast<float>(GameFunction::GetCockBaseFightPower(
        stat(AttributeType::MaxHP), stat(AttributeType::AttackPower), stat(AttributeType::Defense),
        stat(AttributeType::Momentum), ViewOf(unit)->mCockInfo->talents));
}

FighterRecord BattleManager::RecordOf(const CustomGameUnitView& view) const {
    FighterRecord record;
    // Without stats the record keeps its default ones, and the talents are still filled in.
    if (const CockProperty* stats = view.mCockInfo->GetRealData()) {
        record.stats = {
            .hp = stats->hp, .attack = stats->attack, .defense = stats->defense, .momentum = stats->momentum};
    }
    for (const CockTalentInfo& talent : view.mCockInfo->talents) {
        // A star below the minimum is raised to it.
        record.talents.push_back({talent.talentID, std::max(talent.talentStar, CockTalentInfo::kMinStar)});
    }
    return record;
}

std::optional<AIDifficultyLevel> BattleManager::OpponentDifficulty() const {
    if (!UserModel::IsLoaded()) return std::nullopt;
    const UserModel& user = UserModel::Instance();
    const Static_Gamelevel_t* level = StaticDataInterface::GameLevel.GetGameLevel(user.mGameGroupID, user.mGameLevelID);
    if (!level) return std::nullopt;
    const auto difficulty = static_cast<AIDifficultyLevel>(level->AIDifficulty);
    // Only these two levels are passed on; every other value in the table counts as no difficulty.
    if (difficulty == AIDifficultyLevel::Normal || difficulty == AIDifficultyLevel::Easy) return difficulty;
    return std::nullopt;
}

SkillAbilityEntity* BattleManager::GetSkillAbilityEntity() {
    return BattleContext::Instance ? Battle().GetPlayerSkill() : nullptr;
}

float BattleManager::GetSkillCoolDown() {
    const SkillAbilityEntity* skill = GetSkillAbilityEntity();
    return skill ? skill->mCooldownTime : 0;
}

float BattleManager::GetSkillTotalCoolDown() {
    const SkillAbilityEntity* skill = GetSkillAbilityEntity();
    return skill ? skill->mSkillData->ColdTime : kNoSkillCoolDown;
}

void BattleManager::NormalAttack() {
    if (mPlayerController && mPlayerController->IsEnableAttack()) mPlayerController->PlayerAttack();
}

void BattleManager::ReleaseSkill() {
    // Acts on the first rooster of the player's team, and does nothing if that one is missing or
    // dead.
    const auto& team = Battle().mSelfTeamList;
    if (!team.empty() && !team.front()->mIsDead) BehaviorOf(*team.front()).ReleaseSkill();
}

void BattleManager::StopAllUnitAction() {
    for (const UnitEntity* unit : Battle().AllUnits()) BehaviorOf(*unit).StopCurAction();
}

void BattleManager::ShakeScreen() {
    MessageManager::Instance().EmitMessage(Constant::MSG_SHAKE_SCREEN);
}

void BattleManager::UpdateTimeScale(float timescale) {
    if (IsPvp()) return;
    // This is the battle's own scale, apart from the engine-wide Time scale that slow motion
    // changes.
    Battle().mTimeScale = timescale;
    for (const UnitEntity* unit : Battle().AllUnits()) ViewOf(*unit)->UpdateAnimSpeed();
}

void BattleManager::SetSlowMotion(float time) {
    Time::SetScale(kSlowMotionScale);
    StartSchedulerOnce([] { Time::SetScale(1); }, time);
}

}  // namespace gf
