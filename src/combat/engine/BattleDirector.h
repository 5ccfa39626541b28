#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/CustomBehaviour.h"

namespace gf::Brav::Combat {

enum class AIDifficultyLevel;
class BattleConfigData;
class CustomGameUnitView;
class UnitEntity;

// A rooster's record as the fight reads it.
struct FighterRecord {
    struct Stats {
        float hp = 0;
        float attack = 0;
        float defense = 0;
        float momentum = 0;
    };
    struct Talent {
        std::string talentID;
        // 1 or more.
        int talentStar = 1;
    };

    // None for an unknown species.
    std::optional<Stats> stats;
    std::vector<Talent> talents;
};

// What a fight needs of whoever stages it. BattleContext::mDirector is the way to it. The engine knows neither the
// player nor the tutorial: records, the kind of fight and the player's progress are read here, when they are asked for.
// The defaults stage a campaign fight of roosters without records.
class BattleDirector : public CustomBehaviour {
public:
    void Describe(Fields& fields) override;

    // Pauses whatever the status was; resumes only from a pause.
    static void PauseBattle();
    static void ResumeBattle();

    // No campaign balancing, no revive offer and no speed-up in PvP.
    virtual bool IsPvpFight() const { return false; }
    virtual FighterRecord RecordOf(const CustomGameUnitView& /*view*/) const { return {}; }
    // Of the unit's attributes as they are now, and its rooster's talents.
    virtual float FightPowerOf(const UnitEntity& /*unit*/) const { return 0; }
    // For the computer opponent; none leaves it at its own.
    virtual std::optional<AIDifficultyLevel> OpponentDifficulty() const { return std::nullopt; }

    Ref<BattleConfigData> mConfigData;
    Ref<Node> mSelfStartPosition;
    Ref<Node> mEnemyStartPosition;

    // An enemy rooster has been knocked down.
    std::function<void()> OnHitFall;
    // A rooster of either side has got up.
    std::function<void()> OnStandUp;
    // The player's rooster has cast a skill.
    std::function<void()> OnReleaseSkill;
    std::function<void(bool isSelf, const std::string& talentID, bool isActive)> OnTalentStatusChanged;

    // The computer plays the player's rooster too.
    bool mIsAutoBattle = false;
    // The one revive offer of this fight has been made.
    bool mIsSelfReborn = false;
};

}  // namespace gf::Brav::Combat
