/*
 * Gives fight tests a real arena in which nothing acts unless the test makes it. The constructor
 * wires the game, loads the tables and prepares the battle; StartFight, or Place for records of
 * the test's own, then adds one rooster to each side and starts it. From there a test moves units
 * and lands hits directly, and reads the outcome from the attributes or from mResults.
 */
#pragma once

#include "app/Wiring.h"
#include "battle/BattleManager.h"
#include "combat/engine/BattleContext.h"
#include "combat/engine/abilities/BuffAbilityEntity.h"
#include "combat/engine/rooster/CustomAIComponent.h"
#include "combat/engine/rooster/CustomBehaviorComponent.h"
#include "combat/engine/rooster/CustomGameUnitView.h"
#include "combat/engine/units/AttributeComponent.h"
#include "combat/engine/units/UnitEntity.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "model/records/CockInfo.h"
#include "model/run/RunningManager.h"
#include "support/EngineTest.h"
#include "tables/AllTables.h"
#include "tables/StaticDataInterface.h"

namespace gf::Brav::Combat {

// The real arena with the computer switched off. StartFight puts two plain roosters into it.
class FightTest : public EngineTest {
protected:
    static constexpr int kSpecies = 1501;
    static constexpr int kHp = 1000;
    static constexpr int kAttack = 100;

    FightTest() {
        WireGame();
        StaticDataInterface::Init();
        Node::Create("Running")->AddComponent<RunningManager>();
        // Director() is used only from here on, as it dereferences an instance that must exist by
        // then.
        Instantiate(Assets::LoadTemplate("Prefab/Battle/Arena"));
        Director().InitBattle();
        Director().PreBattle();
        Director().mIsSelfReborn = true;
        Director().OnGameOverAction = [this](bool isWin) { mResults.push_back(isWin); };
        Battle().mIsAIEnable = false;
    }

    static BattleManager& Director() { return *BattleManager::Instance; }
    static BattleContext& Battle() { return *BattleContext::Instance; }

    // Both sides get the same level and growth unless a test asks otherwise, so a difference
    // between them comes from the species.
    static std::shared_ptr<CockInfo> Rooster(int species = kSpecies, float growth = 100) {
        auto rooster = std::make_shared<CockInfo>();
        rooster->ID = species;
        rooster->level = 1;
        rooster->SetAllGrowth(growth);
        return rooster;
    }

    // Places the two and starts the battle. They have the stats of their records.
    void Place(std::shared_ptr<CockInfo> self, std::shared_ptr<CockInfo> enemy) {
        Director().CreateMyCock(std::move(self));
        Director().CreateEnemyCock(std::move(enemy));
        // Creation and lookup are a frame apart, so the units can join their teams; at(0) throws
        // if a team is still empty.
        StepFrames();
        mSelf = Battle().mSelfTeamList.at(0);
        mEnemy = Battle().mEnemyTeamList.at(0);
        Director().StartBattle();
        StepFrames();
    }

    // Both get kHp and kAttack, equal momentum, and neither defence nor critical hits, so that a hit lands as sent.
    void StartFight(int selfSpecies = kSpecies, int enemySpecies = kSpecies) {
        using enum AttributeType;
        Place(Rooster(selfSpecies), Rooster(enemySpecies));
        // Has to follow Place, which sets both pointers and gives the units the stats of their
        // records, overwritten here.
        for (UnitEntity* unit : {mSelf, mEnemy}) {
            for (const auto& [key, value] : {std::pair{MaxHPBase, kHp},
                                             {Hp, kHp},
                                             {AttackPowerBase, kAttack},
                                             {DefenseBase, 0},
                                             {MomentumBase, 100},
                                             {CritProbabilityBase, 0}}) {
                Set(unit, key, value);
            }
        }
    }

    static int Get(const UnitEntity* unit, AttributeType key) { return unit->mAttributeComponent->GetByKey(key); }
    static void Set(UnitEntity* unit, AttributeType key, int value) { unit->mAttributeComponent->Set(key, value); }
    // Measured from the current maximum. StartFight sets health and its maximum to 1000, so the
    // loss begins at 0, and health of 900 reads as 100.
    static int HpLost(const UnitEntity* unit) { return Get(unit, AttributeType::MaxHP) - Get(unit, AttributeType::Hp); }
    static float X(const UnitEntity* unit) { return unit->mPosition().x; }
    static void MoveTo(UnitEntity* unit, float x) {
        // Moves the physics body and keeps its height, so a unit does not drop or rise when it is
        // placed.
        ViewOf(*unit)->GetComponent<RigidBody>()->Teleport({x, unit->mPosition().y});
    }

    void Hit(UnitEntity* victim, int damage, AttackType kind = AttackType::NormalAttack) {
        // Goes straight to the victim's reaction, with the other rooster as the attacker, so
        // neither an attack nor reach is needed.
        BehaviorOf(*victim).OnAttacked(kind, damage, victim == mSelf ? *mEnemy : *mSelf, victim->mPosition(), 0);
    }

    template <class T>
    static std::shared_ptr<const T> RecordFrom(std::string xml) {
        // Each record type has its own count, which goes on through all the tests of a run. Every
        // call therefore gets a new path, such as a type's name followed by 1 and then 2, and
        // cannot meet a record loaded earlier.
        static int count = 0;
        const std::string path = fmt::format("Test/{}{}", ShortTypeName(typeid(T)), ++count);
        Assets::AddText(AssetKind::Xml, path, std::move(xml));
        return Assets::LoadRecord<T>(path);
    }

    // Both are null until Place has run. They point at units of the battle's teams and do not own
    // them.
    UnitEntity* mSelf = nullptr;
    UnitEntity* mEnemy = nullptr;
    // What OnGameOverAction has reported.
    std::vector<bool> mResults;
};

}  // namespace gf::Brav::Combat
