#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "combat/engine/BattleDirector.h"

namespace gf {

class CameraCtrl;
class CockInfo;
class PlayerController;

namespace Brav::Combat {
class CustomGameUnitView;
class SkillAbilityEntity;
}  // namespace Brav::Combat

// Stages the fights of the battle scene, the atlas and the skill bench. Call InitBattle once; then, for each fight,
// PreBattle, CreateMyCock, CreateEnemyCock and StartBattle.
class BattleManager : public Brav::Combat::BattleDirector {
public:
    using CockView = Ref<Brav::Combat::CustomGameUnitView>;
    using CockRecord = std::shared_ptr<const CockInfo>;

    static inline Ref<BattleManager> Instance;

    void Describe(Fields& fields) override;

    void InitBattle();
    // Clears the field.
    void PreBattle();
    void StartBattle();
    // Clears the field for the next PvP round. A moment later the last round's winner is back, with the share of its
    // Hp that it had left.
    void RevertBattle();

    // The rooster's unit exists only once its view has started, which is before the next update. Null, and logged,
    // for a missing record or an unknown species.
    CockView CreateCock(CockRecord cockInfo, bool isSelf);
    CockView CreateMyCock(CockRecord cockInfo) { return CreateCock(std::move(cockInfo), true); }
    CockView CreateEnemyCock(CockRecord cockInfo) { return CreateCock(std::move(cockInfo), false); }
    // Swaps the player's rooster, with a flash. A running fight goes on.
    void UpdateMyCock(CockRecord selfCock);

    // The kind of fight that the run holds.
    static bool IsPvp();
    // Of the unit's attributes as they are now, and its rooster's talents.
    static float GetUnitFightPower(const Brav::Combat::UnitEntity& unit);

    bool IsPvpFight() const override { return IsPvp(); }
    Brav::Combat::FighterRecord RecordOf(const Brav::Combat::CustomGameUnitView& view) const override;
    float FightPowerOf(const Brav::Combat::UnitEntity& unit) const override { return GetUnitFightPower(unit); }
    // By the level that the player has reached, even when an earlier one is replayed.
    std::optional<Brav::Combat::AIDifficultyLevel> OpponentDifficulty() const override;

    // The skill of the player's rooster; null without one, when the two times are 0 and 100.
    static Brav::Combat::SkillAbilityEntity* GetSkillAbilityEntity();
    static float GetSkillCoolDown();
    static float GetSkillTotalCoolDown();

    // The next basic attack of the steered rooster, if it can strike now.
    void NormalAttack();
    static void ReleaseSkill();
    static void StopAllUnitAction();
    // The battle's own speed. PvP always runs at 1.
    static void UpdateTimeScale(float timescale);
    // `time` is counted in the slowed time.
    void SetSlowMotion(float time);

    // Raised once a fight or round, when a team has been cleared. After a win the battle still runs.
    std::function<void(bool isWin)> OnGameOverAction;
    // Empty in a scene without manual controls.
    Ref<PlayerController> mPlayerController;

    // The rest of the designed surface, kept for completeness: nothing in the game calls these.
    static void ShakeScreen();

private:
    struct Survivor {
        CockRecord record;
        bool isSelf = false;
        int hp = 0;
    };

    void Awake() override { Instance = this; }
    void Start() override;
    void OnDestroy() override;

    void ClearField();
    // Removes the roosters of a side that have been placed but have no unit yet.
    void DiscardUnstarted(bool isSelf);
    void OnTeamCleared(bool isWin);
    static Survivor SurvivorOf(const Brav::Combat::UnitEntity& unit);
    std::optional<Survivor> FindSurvivor() const;
    static void CreateCockEffect(Vec3 position);

    Ref<Node> mCockPrefab;
    Ref<CameraCtrl> mCameraCtrl;

    bool mIsDecided = false;
    // The rooster of the side that was credited with the round, even if it died in the same tick.
    std::optional<Survivor> mRoundWinner;
};

}  // namespace gf
