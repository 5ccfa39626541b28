#pragma once

#include <string>

#include "framework/core/CustomBehaviour.h"

namespace gf::Brav::Combat {

class BattleConfigData;
class UnitEntity;

// What a fight needs of whoever stages it. BattleContext::mDirector is the way to it.
class BattleDirector : public CustomBehaviour {
public:
    void Describe(Fields& fields) override;

    // Pauses whatever the status was; resumes only from a pause.
    static void PauseBattle();
    static void ResumeBattle();
    // Of the unit's attributes as they are now, and its rooster's talents.
    static float GetUnitFightPower(const UnitEntity& unit);
    static bool IsPvp();

    Ref<BattleConfigData> mConfigData;
    Ref<Node> mSelfStartPosition;
    Ref<Node> mEnemyStartPosition;

    // An enemy rooster has been knocked down.
    std::function<void()> OnHitFall;
    // The player's rooster has cast a skill.
    std::function<void()> OnReleaseSkill;
    std::function<void(bool isSelf, const std::string& talentID, bool isActive)> OnTalentStatusChanged;

    // The computer plays the player's rooster too.
    bool mIsAutoBattle = false;
    // The one revive offer of this fight has been made.
    bool mIsSelfReborn = false;
};

}  // namespace gf::Brav::Combat
