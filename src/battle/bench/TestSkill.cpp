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
#include "tables/StaticDataInterface.h"

namespace gf {

using namespace Brav::Combat;

namespace {

constexpr int kFirstSpecies = 1501;
constexpr int kUidRange = 100000;
constexpr float kGrowth = 200;
constexpr float kEntranceDelay = 1;
constexpr float kBeyondTheWall = 100;
constexpr int kSelfHitDamage = 10;

struct KeySet {
    Key left, right, peck, jump, bite, skill;
};
constexpr KeySet kControlledKeys{Key::A, Key::D, Key::F1, Key::F2, Key::F3, Key::F};
constexpr KeySet kTargetKeys{Key::Q, Key::E, Key::F4, Key::F5, Key::F6, Key::T};

BattleContext& Battle() {
    return *BattleContext::Instance;
}

void Steer(const UnitEntity& unit, const KeySet& keys) {
    CustomBehaviorComponent& rooster = BehaviorOf(unit);
    if (Input::IsKeyHeld(keys.left)) {
        rooster.Move(-kBeyondTheWall, 1, false);
    } else if (Input::IsKeyHeld(keys.right)) {
        rooster.Move(kBeyondTheWall, 1, false);
    } else {
        rooster.StopMove();
    }
    if (Input::WasKeyPressed(keys.peck)) rooster.Attack(AttackType::NormalAttack);
    if (Input::WasKeyPressed(keys.jump)) rooster.Attack(AttackType::JumpAttack);
    if (Input::WasKeyPressed(keys.bite)) rooster.Attack(AttackType::HeavyAttack);
    if (Input::WasKeyPressed(keys.skill)) rooster.ReleaseSkill();
}

void AttackSelf(UnitEntity& unit) {
    BehaviorOf(unit).OnAttacked(AttackType::NormalAttack, kSelfHitDamage, unit, unit.mPosition(), 0);
}

// Does nothing while that side is empty.
void TakeControl(bool ofSelfTeam) {
    const auto& team = ofSelfTeam ? Battle().mSelfTeamList : Battle().mEnemyTeamList;
    if (!team.empty()) Battle().mPlayerUnit = team.front();
}

void GiveSkillToBoth(const std::string& skillId) {
    const auto data = SkillDataObject::Load(skillId);
    if (!data) return;
    for (UnitEntity* unit : Battle().AllUnits()) BehaviorOf(*unit).mSkill = &unit->AttachSkillAbility(data);
}

}  // namespace

void TestSkill::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    GF_FIELDS(fields, mSkillList, mSkillItem, mSkillRoot, mCockList, mCockRoot, mTestBuffSelect);
    GF_HANDLER(fields, OnClick);
}

void TestSkill::InitTestScene() {
    BattleManager::Instance->InitBattle();
    Battle().mIsAIEnable = false;
    const auto enter = [] {
        BattleManager::Instance->PreBattle();
        BattleManager::Instance->CreateMyCock(CreateCockInfo(kFirstSpecies));
        BattleManager::Instance->CreateEnemyCock(CreateCockInfo(kFirstSpecies));
    };
    StartSchedulerOnce(enter, kEntranceDelay);
}

std::shared_ptr<const CockInfo> TestSkill::CreateCockInfo(int sid) {
    auto cock = std::make_shared<FightCockInfo>();
    cock->ID = sid;
    cock->UID = RandomHelper::RandomRange(0, kUidRange);
    cock->level = 1;
    cock->SetAllGrowth(kGrowth);
    return cock;
}

void TestSkill::Update() {
    CustomBehaviour::Update();
    if (Input::WasKeyPressed(Key::G)) BattleManager::Instance->StartBattle();
    if (!Battle().mIsRunning()) return;
    if (Input::WasKeyPressed(Key::Escape)) HideLists();

    UnitEntity* controlled = Battle().mPlayerUnit;
    if (!Entity::IsVaild(controlled) || controlled->mIsDead) return;
    Steer(*controlled, kControlledKeys);
    const UnitEntity* target = controlled->Target();
    if (Entity::IsVaild(target) && !target->mIsDead) Steer(*target, kTargetKeys);
    if (Input::WasKeyPressed(Key::V)) AttackSelf(*controlled);
    if (Input::WasKeyPressed(Key::Tab)) TakeControl(!controlled->IsSelfTeam());
}

void TestSkill::OnClick(const std::string& name) {
    if (name == "Skill") {
        if (Toggle(*mSkillList)) InitSkill();
    } else if (name == "SwitchCock") {
        if (Toggle(*mCockList)) InitCock();
    } else if (name == "SelfBuff" || name == "EnemyBuff") {
        if (Toggle(mTestBuffSelect->GetNode())) mTestBuffSelect->Init(name == "SelfBuff");
    } else if (name == "Reset") {
        const auto reset = [this] {
            HideLists();
            BattleManager::Instance->PreBattle();
            InitTestScene();
        };
        DialogManager::AddPopDialog("清空场地，重新开始？", WhileAlive(this, reset), [] {});
    }
}

void TestSkill::InitSkill() {
    if (mSkillRoot->ChildCount() > 0) return;
    for (const auto& skill : StaticDataInterface::Skill.GetAllData()) {
        TestSkillItem::Add(*mSkillItem, *mSkillRoot, skill.ID, skill.Name, GiveSkillToBoth);
    }
}

void TestSkill::InitCock() {
    if (mCockRoot->ChildCount() > 0) return;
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
