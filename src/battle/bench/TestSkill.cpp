/*
 * Runs a two-rooster fight by hand. InitTestScene sets up the battle and brings in both roosters a
 * second later, G starts the fight, and from then on Update reads the other keys each frame. Keys
 * act on mPlayerUnit and on its target, found anew through Controlled and Target, so switching
 * control swaps the two sets of keys. The button lists change skills, species and buffs in the
 * running scene.
 */
#include "battle/bench/TestSkill.h"

#include "battle/BattleManager.h"
#include "battle/FightCockInfo.h"
#include "battle/bench/TestBuffSelect.h"
#include "battle/bench/TestSkillItem.h"
#include "combat/engine/BattleContext.h"
#include "combat/engine/data/SkillDataObject.h"
#include "combat/engine/rooster/CustomBehaviorComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/input/Input.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/util/RandomHelper.h"
#include "model/records/CockInfo.h"
#include "tables/roosters/StaticCock.h"
#include "tables/roosters/StaticSkill.h"

namespace gf {

using namespace Brav::Combat;

namespace {

// Both roosters enter as this species; the species list later replaces only the player's.
constexpr int kFirstSpecies = 1501;
constexpr int kUidRange = 100000;
constexpr float kGrowth = 200;
constexpr float kEntranceDelay = 1;
// Handed to Move with its sign as the direction: positive is forward, to the right, and negative
// is back.
constexpr float kBeyondTheWall = 100;
constexpr int kSelfHitDamage = 10;

struct AttackKeys {
    AttackType attack;
    Key controlled, target;
};
// For example, F3 makes the controlled rooster strike a heavy attack and F6 makes its opponent do
// the same.
constexpr AttackKeys kAttackKeys[] = {{AttackType::NormalAttack, Key::F1, Key::F4},
                                      {AttackType::JumpAttack, Key::F2, Key::F5},
                                      {AttackType::HeavyAttack, Key::F3, Key::F6}};

BattleContext& Battle() {
    return *BattleContext::Instance;
}

// Null unless the unit can still act.
CustomBehaviorComponent* Fighter(const UnitEntity* unit) {
    // Validity is tested first, so that mIsDead is not read from a unit that is gone.
    return Entity::IsVaild(unit) && !unit->mIsDead ? &BehaviorOf(*unit) : nullptr;
}

CustomBehaviorComponent* Controlled() {
    return Fighter(Battle().mPlayerUnit);
}

CustomBehaviorComponent* Target() {
    // Controlled vouches for mPlayerUnit before it is asked for its target. With no controlled
    // rooster that can act, the opponent's keys do nothing either.
    return Controlled() ? Fighter(Battle().mPlayerUnit->Target()) : nullptr;
}

// Does nothing while that side is empty.
void TakeControl(bool ofSelfTeam) {
    const auto& team = ofSelfTeam ? Battle().mSelfTeamList : Battle().mEnemyTeamList;
    if (!team.empty()) Battle().mPlayerUnit = team.front();
}

void GiveSkillToBoth(const std::string& skillId) {
    const auto data = SkillDataObject::Load(skillId);
    // An id without a record leaves both roosters with the skill they had.
    if (!data) return;
    // The record is loaded once and attached to every unit, and mSkill is turned to the new
    // ability.
    for (UnitEntity* unit : Battle().AllUnits()) BehaviorOf(*unit).mSkill = &unit->AttachSkillAbility(data);
}

}  // namespace

void TestSkill::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    GF_FIELDS(fields, mSkillList, mSkillItem, mSkillRoot, mCockList, mCockRoot, mTestBuffSelect);
    GF_HANDLER(fields, OnClick, "Skill", "SwitchCock", "SelfBuff", "EnemyBuff", "Reset");
}

void TestSkill::InitTestScene() {
    BattleManager::Instance->InitBattle();
    Battle().mIsAIEnable = false;
    // Captures nothing and calls only static functions and the manager, so it does not need this
    // object when it runs.
    const auto enter = [] {
        BattleManager::Instance->PreBattle();
        BattleManager::Instance->CreateMyCock(CreateCockInfo(kFirstSpecies));
        BattleManager::Instance->CreateEnemyCock(CreateCockInfo(kFirstSpecies));
    };
    StartSchedulerOnce(enter, kEntranceDelay);
}

std::shared_ptr<const CockInfo> TestSkill::CreateCockInfo(int sid) {
    // A FightCockInfo rather than a plain record, so the stats include the fight's bonuses, here
    // without the morale boost.
    auto cock = std::make_shared<FightCockInfo>();
    cock->ID = sid;
    cock->UID = RandomHelper::RandomRange(0, kUidRange);
    cock->level = 1;
    cock->SetAllGrowth(kGrowth);
    return cock;
}

void TestSkill::Update() {
    CustomBehaviour::Update();
    // Read outside ReadKeys, which waits for a running battle and so could not start one.
    if (Input::WasKeyPressed(Key::G)) BattleManager::Instance->StartBattle();
    if (Battle().mIsRunning()) ReadKeys();
}

void TestSkill::ReadKeys() {
    // A wins over D: D alone gives Move(true), while A alone or both together give Move(false).
    // With neither held, StopMove is called each frame. Q and E work the same way for the
    // opponent.
    Input::IsKeyHeld(Key::A) || Input::IsKeyHeld(Key::D) ? Move(!Input::IsKeyHeld(Key::A)) : StopMove();
    Input::IsKeyHeld(Key::Q) || Input::IsKeyHeld(Key::E) ? MoveEnemy(!Input::IsKeyHeld(Key::Q)) : StopMoveEnemy();
    for (const AttackKeys& keys : kAttackKeys) {
        if (Input::WasKeyPressed(keys.controlled)) NormalAttack(keys.attack);
        if (Input::WasKeyPressed(keys.target)) NormalAttackEnemy(keys.attack);
    }
    if (Input::WasKeyPressed(Key::F)) ReleaseSkill();
    if (Input::WasKeyPressed(Key::T)) ReleaseSkillEnemy();
    if (Input::WasKeyPressed(Key::V)) AttackSelf();
    // Goes to the enemy's rooster only from a living one of the player's side. From the enemy's,
    // or when the controlled one is dead or missing, it goes to the player's. The test of
    // Controlled comes first, so that mPlayerUnit is not used when it is invalid.
    if (Input::WasKeyPressed(Key::Tab)) TakeControl(!Controlled() || !Battle().mPlayerUnit->IsSelfTeam());
    if (Input::WasKeyPressed(Key::Escape)) HideLists();
}

void TestSkill::Move(bool isForward) {
    if (auto* rooster = Controlled()) rooster->Move(isForward ? kBeyondTheWall : -kBeyondTheWall, 1, false);
}

void TestSkill::MoveEnemy(bool isForward) {
    if (auto* rooster = Target()) rooster->Move(isForward ? kBeyondTheWall : -kBeyondTheWall, 1, false);
}

void TestSkill::StopMove() {
    if (auto* rooster = Controlled()) rooster->StopMove();
}

void TestSkill::StopMoveEnemy() {
    if (auto* rooster = Target()) rooster->StopMove();
}

void TestSkill::NormalAttack(AttackType attackType) {
    if (auto* rooster = Controlled()) rooster->Attack(attackType);
}

void TestSkill::NormalAttackEnemy(AttackType attackType) {
    if (auto* rooster = Target()) rooster->Attack(attackType);
}

void TestSkill::ReleaseSkill() {
    if (auto* rooster = Controlled()) rooster->ReleaseSkill();
}

void TestSkill::ReleaseSkillEnemy() {
    if (auto* rooster = Target()) rooster->ReleaseSkill();
}

void TestSkill::AttackSelf() {
    // Tested before mPlayerUnit is dereferenced below, as there may be none or it may be dead.
    if (!Controlled()) return;
    UnitEntity& unit = *Battle().mPlayerUnit;
    Controlled()->OnAttacked(AttackType::NormalAttack, kSelfHitDamage, unit, unit.mPosition(), 0);
}

void TestSkill::OnClick(const std::string& name) {
    if (name == "Skill") {
        if (Toggle(*mSkillList)) InitSkill();
    } else if (name == "SwitchCock") {
        if (Toggle(*mCockList)) InitCock();
    } else if (name == "SelfBuff" || name == "EnemyBuff") {
        // Both buttons share one panel, so while it shows either of them closes it, and changing
        // sides takes two taps. Init runs at each opening, because the side or the rooster's buffs
        // may have changed since the last.
        if (Toggle(mTestBuffSelect->GetNode())) mTestBuffSelect->Init(name == "SelfBuff");
    } else if (name == "Reset") {
        const auto reset = [this] {
            HideLists();
            BattleManager::Instance->PreBattle();
            InitTestScene();
        };
        // The answer can come after this object is gone, and reset uses it, hence WhileAlive.
        DialogManager::AddPopDialog("清空场地，重新开始？", WhileAlive(this, reset), [] {});
    }
}

void TestSkill::InitSkill() {
    // The entries stay when the list is hidden, so they are made at the first opening only.
    if (mSkillRoot->ChildCount() > 0) return;
    for (const auto& skill : StaticDataInterface::Skill.GetAllData()) {
        TestSkillItem::Add(*mSkillItem, *mSkillRoot, skill.ID, skill.Name, GiveSkillToBoth);
    }
}

void TestSkill::InitCock() {
    if (mCockRoot->ChildCount() > 0) return;
    // The entry carries the species number as text, such as "1501", which is turned back into a
    // number here.
    const auto swap = [](const std::string& sid) {
        // The newcomer joins the player's side, so it must not take the enemy's place.
        TakeControl(true);
        BattleManager::Instance->UpdateMyCock(CreateCockInfo(std::stoi(sid)));
    };
    for (const auto& species : StaticDataInterface::Cocks.GetAllCocks()) {
        TestSkillItem::Add(*mSkillItem, *mCockRoot, std::to_string(species.ID), species.Name, swap);
    }
}

bool TestSkill::Toggle(Node& list) {
    // Read before HideLists, which hides this list too: read afterwards, it would look hidden each
    // time, and a second tap would open it again instead of closing it.
    const bool show = !list.IsActive();
    HideLists();
    list.SetActive(show);
    return show;
}

void TestSkill::HideLists() {
    mSkillList->SetActive(false);
    mCockList->SetActive(false);
    mTestBuffSelect->SetActive(false);
}

}  // namespace gf
