/*
 * Drives one fight from the frame callbacks: while the status is Running, Update hands scaled time
 * to the entity world and FixedUpdate raises its signal. Units enter and leave through the two
 * team lists, and a removal during the fight leads to ReportDeath, which decides the result from
 * whichever list is empty. The lists and mPlayerUnit are plain pointers into the world, so
 * TearDown clears them together with it.
 */
#include "combat/engine/BattleContext.h"

#include "combat/engine/BattleConfigData.h"
#include "combat/engine/BattleDirector.h"
#include "combat/engine/ai/AIComponent.h"
#include "combat/engine/core/MasterEntity.h"
#include "combat/engine/units/AttributeComponent.h"
#include "combat/engine/units/BehaviorComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "combat/engine/view/UnitViewBase.h"
#include "combat/engine/view/UnitViewComponent.h"
#include "engine/core/Time.h"

namespace gf::Brav::Combat {

BattleContext::BattleContext()
    : mAIComponentType(MakeComponent<DefaultAIComponent>), mBehaviorComponentType(MakeComponent<BehaviorComponent>) {}

BattleContext::~BattleContext() = default;

void BattleContext::Awake() {
    mBattleRoot = &GetNode();
    Instance = this;
    mWorld = MasterEntity::Create(*this);
}

void BattleContext::OnDestroy() {
    TearDown();
}

void BattleContext::Update() {
    if (!mIsRunning()) return;
    CustomBehaviour::Update();
    mWorld->Update(mTimeDelta());
}

void BattleContext::LateUpdate() {
    // Frees the worlds that ResetBattle set aside, since a reset may come from inside the old
    // world's own Update.
    mRetiredWorlds.clear();
}

void BattleContext::FixedUpdate() {
    if (mIsRunning()) OnFixedUpdate.Raise(mFixedDeltaTime());
}

float BattleContext::mTimeDelta() const {
    return Time::Delta() * mTimeScale;
}

float BattleContext::mFixedDeltaTime() const {
    return Time::kFixedDelta * mTimeScale;
}

void BattleContext::TearDown() {
    mWorld->Destroy();
    mSelfTeamList.clear();
    mEnemyTeamList.clear();
    mPlayerUnit = nullptr;
    mGameStatus = BattleStatus::None;
}

void BattleContext::ResetBattle() {
    TearDown();
    // The new world is created while the old one is still in mWorld, so mWorld is never null in
    // between.
    mRetiredWorlds.push_back(std::exchange(mWorld, MasterEntity::Create(*this)));
}

void BattleContext::StartBattle() {
    if (mGameStatus != BattleStatus::None) return;
    // Set before the views are told, so that they already find the battle running.
    mGameStatus = BattleStatus::Running;
    for (UnitEntity* unit : AllUnits()) unit->mUnitViewComponent->mUnitView->OnGameStart();
}

void BattleContext::PasueBattle() {
    mGameStatus = BattleStatus::Pasue;
    EndHitStop();
}

void BattleContext::ResumeBattle() {
    if (mGameStatus == BattleStatus::Pasue) mGameStatus = BattleStatus::Running;
}

void BattleContext::EndBattle() {
    mGameStatus = BattleStatus::GameOver;
    EndHitStop();
}

void BattleContext::BeginHitStop(float timeScale) {
    // The tick in which the battle stopped still runs to its end, and nothing would undo this.
    if (!mIsRunning()) return;
    mHitStopScale = timeScale;
    Time::SetScale(timeScale);
}

void BattleContext::EndHitStop() {
    // Without a hit-stop the left side is nullopt, which equals no float, so nothing happens. With
    // 0.01 stored, a global scale still at 0.01 goes back to 1, but one since set to 0 stays.
    if (std::exchange(mHitStopScale, std::nullopt) == Time::Scale()) Time::SetScale(1);
}

void BattleContext::AddUnitEntity(UnitEntity& unit) {
    if (unit.mGroupType == GroupType::SelfTeam) mSelfTeamList.push_back(&unit);
    if (unit.mGroupType == GroupType::EnemyTeam) mEnemyTeamList.push_back(&unit);
}

void BattleContext::Delist(UnitEntity& unit) {
    std::erase(mSelfTeamList, &unit);
    std::erase(mEnemyTeamList, &unit);
    if (mPlayerUnit == &unit) mPlayerUnit = nullptr;
}

void BattleContext::RemoveUnitEntity(UnitEntity& unit) {
    // Must come before the report, which judges by the lists without this unit.
    Delist(unit);
    if (mIsRunning()) ReportDeath(unit);
}

void BattleContext::WithdrawUnit(UnitEntity& unit) {
    Entity::Destroy(&unit);
    // Only the unit's address is compared here, so its destroyed state does not matter.
    Delist(unit);
}

void BattleContext::ReportDeath(UnitEntity& unit) {
    // Listeners run before the lists are checked, so a unit they add to an empty side averts that
    // side's defeat.
    OnUnitDead.Raise(unit);
    if (mSelfTeamList.empty()) {
        Log::Debug("失败");
        EndBattle();
        OnSelfClear.Raise();
    } else if (mEnemyTeamList.empty()) {
        Log::Debug("敌人死亡");
        OnEnemyClear.Raise();
    }
}

void BattleContext::RaiseHpChanged(UnitEntity& unit) const {
    const AttributeComponent* attributes = unit.GetComponent<AttributeComponent>();
    if (OnHpChanged && attributes)
        OnHpChanged(unit, (*attributes)[AttributeType::Hp], (*attributes)[AttributeType::MaxHP]);
}

std::vector<UnitEntity*> BattleContext::AllUnits() const {
    std::vector<UnitEntity*> units = mSelfTeamList;
    units.insert(units.end(), mEnemyTeamList.begin(), mEnemyTeamList.end());
    return units;
}

SkillAbilityEntity* BattleContext::GetPlayerSkill() const {
    return mPlayerUnit && !mPlayerUnit->mSkillList.empty() ? mPlayerUnit->mSkillList.front() : nullptr;
}

const BattleConfigData& BattleContext::Config() const {
    return *mDirector->mConfigData;
}

}  // namespace gf::Brav::Combat
