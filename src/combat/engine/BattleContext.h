#pragma once

#include <optional>

#include "combat/engine/CombatTypes.h"
#include "combat/engine/core/Entity.h"
#include "combat/engine/data/Range.h"
#include "engine/core/Signal.h"
#include "framework/core/CustomBehaviour.h"

namespace gf::Brav::Combat {

class AIComponent;
class BattleConfigData;
class BattleDirector;
class BehaviorComponent;
class SkillAbilityEntity;
class UnitEntity;
struct DamageRangeConfig;

enum class BattleStatus { None, Running, Pasue, GameOver };

// Makes the component that a new unit receives.
template <class Base>
using ComponentType = std::function<std::unique_ptr<Base>()>;

template <class T>
std::unique_ptr<T> MakeComponent() {
    return std::make_unique<T>();
}

// Owns one fight: its entities, its teams and its clock. Battle time passes only while the status is Running.
class BattleContext : public CustomBehaviour {
public:
    static inline Ref<BattleContext> Instance;

    BattleContext();
    ~BattleContext() override;

    // Destroys every unit and effect and goes back to None. Safe to call from inside a tick.
    void ResetBattle();
    // Only from None.
    void StartBattle();
    void PasueBattle();
    // Only from Pasue.
    void ResumeBattle();
    void EndBattle();

    bool mIsRunning() const { return mGameStatus == BattleStatus::Running; }
    // The frame and the physics step in battle time.
    float mTimeDelta() const;
    float mFixedDeltaTime() const;

    // Slows the whole game for the instant of a hit. Only battle time ends that, so a pause ends it too.
    void BeginHitStop(float timeScale);
    // Leaves a time scale alone that someone else has set meanwhile.
    void EndHitStop();

    void AddUnitEntity(UnitEntity& unit);
    // In a running battle this raises OnUnitDead, and then OnSelfClear or OnEnemyClear for an empty side.
    void RemoveUnitEntity(UnitEntity& unit);
    // Takes a unit off the field without a result: it is destroyed, and nothing is raised.
    void WithdrawUnit(UnitEntity& unit);
    void RaiseHpChanged(UnitEntity& unit) const;

    // The self team, then the enemy team.
    std::vector<UnitEntity*> AllUnits() const;
    // The first skill of the player's unit, or null.
    SkillAbilityEntity* GetPlayerSkill() const;
    // The director's tuning values. Throws when there is no director.
    const BattleConfigData& Config() const;

    // The queries. All but the first skip units that are immune, and measure to a unit's edge.

    UnitEntity* FindFirstEnemyUnit(GroupType selfGroupType) const;

    // Units and effects are placed under this node.
    Ref<Node> mBattleRoot;
    Ref<BattleDirector> mDirector;
    // Good until the next ResetBattle. To keep a unit beyond a call, use an EntityRef.
    std::vector<UnitEntity*> mSelfTeamList;
    std::vector<UnitEntity*> mEnemyTeamList;
    UnitEntity* mPlayerUnit = nullptr;
    BattleStatus mGameStatus = BattleStatus::None;

    ComponentType<AIComponent> mAIComponentType;
    ComponentType<BehaviorComponent> mBehaviorComponentType;
    std::vector<ComponentType<Combat::Component>> mExpandComponentList;
    bool mIsAIEnable = true;
    // On top of the global time scale.
    float mTimeScale = 1;

    Signal<UnitEntity&> OnUnitInitAfter;
    Signal<UnitEntity&> OnUnitDead;
    // The status is still Running: it is for the listener to stop the battle.
    Signal<> OnEnemyClear;
    // The status is GameOver. Both sides empty counts as this.
    Signal<> OnSelfClear;
    Signal<float> OnFixedUpdate;
    std::function<void(UnitEntity& unit, int hp, int maxHp)> OnHpChanged;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    UnitEntity* FindNearEnemy(const UnitEntity& unit, Range range) const;
    static UnitEntity* FindNearTarget(const std::vector<UnitEntity*>& list, Vec3 centerPosition, Range range);
    void RevertBattle() { mGameStatus = BattleStatus::None; }
    UnitEntity* FindNearFriend(UnitEntity& unit, Range range) const;
    // `groupType` is as the unit sees it: SelfTeam is its own side.
    UnitEntity* FindNearUnit(UnitEntity& unit, GroupType groupType, Range range) const;
    std::vector<UnitEntity*> GetUnitsByCircleRange(Vec3 centerPosition, float minRange, float maxRange,
                                                   GroupType targetGroupType) const;
    std::vector<UnitEntity*> GetTargetUnits(const DamageRangeConfig& area, UnitEntity* targetUnit, Vec3 centerPoint,
                                            float rotation, GroupType affectGroupType,
                                            GroupType attackerGroupType) const;

private:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    void TearDown();
    void Delist(UnitEntity& unit);
    void ReportDeath(UnitEntity& unit);

    std::unique_ptr<MasterEntity> mWorld;
    // Torn down, but possibly still on the call stack.
    std::vector<std::unique_ptr<MasterEntity>> mRetiredWorlds;
    std::optional<float> mHitStopScale;
};

}  // namespace gf::Brav::Combat
