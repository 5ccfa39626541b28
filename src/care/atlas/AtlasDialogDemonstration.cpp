/*
 * Stages the skill demonstration as a small state machine. ResetBattle sets up a fight and waits,
 * Update has the skill cast after a delay, and after a longer one it stages the fight anew. The
 * loop goes on until EndBattle puts two sparring partners on the field and returns to Idle. Every
 * new fight goes through StageFight, which also sets the shared timer back to zero.
 */
#include "battle/BattleManager.h"
#include "battle/FightCockInfo.h"
#include "care/atlas/AtlasDialog.h"
#include "combat/engine/BattleContext.h"
#include "combat/engine/data/SkillDataObject.h"
#include "combat/engine/rooster/CustomBehaviorComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "model/records/CockInfo.h"

namespace gf {

using Brav::Combat::BattleContext;
using Brav::Combat::SkillDataObject;
using Brav::Combat::UnitEntity;

namespace {

// The enemy in every fight, and both sides once a demonstration has ended.
constexpr int kSparringPartnerID = 1501;
constexpr float kCastAfterSeconds = 1;
// Counted from the cast, not from the start of the fight, so a round lasts about 4 seconds: 1
// before the cast and 3 after it.
constexpr float kRestartAfterSeconds = 3;
constexpr int kUIDLimit = 100000;

}  // namespace

void AtlasDialog::InitBattle() {
    BattleManager::Instance->InitBattle();
    // Keeps the roosters from acting by themselves, so that what is seen is the skill cast by
    // ReleaseSkill.
    BattleContext::Instance->mIsAIEnable = false;
}

std::shared_ptr<CockInfo> AtlasDialog::CreateCockInfo(int cockID) {
    const auto cock = std::make_shared<FightCockInfo>();
    cock->ID = cockID;
    cock->UID = Random::General().Range(0, kUIDLimit);
    cock->level = 1;
    // So much Hp that no demonstration ends in a knock-out.
    cock->propertyGrowingUp = {{CockPropertyType::Attack, 100.0f},
                               {CockPropertyType::Defense, 200.0f},
                               {CockPropertyType::Hp, 20000.0f},
                               {CockPropertyType::Momentum, 200.0f}};
    return cock;
}

void AtlasDialog::ResetBattle(int cockID, std::string skillID, bool isOpen) {
    // Opening the skill panel again leaves a running fight of the same species alone. Update
    // passes false for its restarts, which are for the same species and would otherwise stop here.
    if (isOpen && cockID == mCurBattleCockId) return;
    for (const Ref<Node>& feathers : Scenes::FindAllWithTag("yumao")) feathers->Destroy();
    StageFight(cockID);
    mBattleState = BattleState::WaitingToCast;
    mCurBattleCockId = cockID;
    // The parameter is a copy, so Update can pass mCurBattleCockSkill itself and have it moved
    // back in.
    mCurBattleCockSkill = std::move(skillID);
}

void AtlasDialog::EndBattle() {
    StageFight(kSparringPartnerID);
    mBattleState = BattleState::Idle;
    // Forgets the species, so that opening its skill panel again stages a new fight instead of
    // returning early in ResetBattle.
    mCurBattleCockId = 0;
    mCurBattleCockSkill.clear();
}

void AtlasDialog::StageFight(int cockID) {
    BattleManager& director = *BattleManager::Instance;
    director.PreBattle();
    director.CreateMyCock(CreateCockInfo(cockID));
    director.CreateEnemyCock(CreateCockInfo(kSparringPartnerID));
    director.StartBattle();
    mBattleTimer = 0;
}

void AtlasDialog::Update() {
    if (mBattleState == BattleState::Idle) return;
    mBattleTimer += Time::Delta();
    if (mBattleState == BattleState::WaitingToCast && mBattleTimer >= kCastAfterSeconds) {
        mBattleTimer = 0;
        // The state moves on before the cast, so a round in which ReleaseSkill gives up still
        // leads to the next restart.
        mBattleState = BattleState::WaitingToRestart;
        ReleaseSkill();
    } else if (mBattleState == BattleState::WaitingToRestart && mBattleTimer >= kRestartAfterSeconds) {
        ResetBattle(mCurBattleCockId, mCurBattleCockSkill, false);
    }
}

void AtlasDialog::ReleaseSkill() {
    UnitEntity* caster = BattleContext::Instance->mPlayerUnit;
    if (!BattleContext::Instance->mIsRunning() || !caster) return;
    auto skill = SkillDataObject::Load(mCurBattleCockSkill);
    if (!skill) return Log::Error("技能文件不存在：{}", mCurBattleCockSkill);
    // The rooster's own copy is still in its opening cooldown; one that was never activated has none.
    BehaviorOf(*caster).mSkill = &caster->AttachSkillAbility(std::move(skill));
    BehaviorOf(*caster).ReleaseSkill();
}

}  // namespace gf
