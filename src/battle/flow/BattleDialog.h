#pragma once

#include <memory>

#include "engine/data/WordActions.h"
#include "framework/dialogs/BaseDialog.h"
#include "model/records/CockInfo.h"

namespace gf {

class FightCockInfo;
class Image;
class PveReadyDialog;
class PvpReadyDialog;
class TalentWidget;
class Text;

enum class BattleProgressType { None, Fighting, End };

// The battle scene's head-up display, and the owner of a fight from the pre-fight panel to the result. It is part of
// the scene's layout, not opened by path.
class BattleDialog : public BaseDialog {
public:
    void Describe(Fields& fields) override;

    // Each puts a rooster on the field and shows its name, power and talents.
    void CreateMyCock(const MyCockInfo& cock);
    void CreateEnemyCock(int groupID, int levelID);
    void CreateEnemyCockByPvp(const CockInfo& cock);
    // Shows a PvP pair's names, powers and talents before it takes the field, so that the fight screen, which comes
    // in first, never shows its side plates empty.
    void ShowPvpPair(const MyCockInfo& mine, const CockInfo& enemy);
    // Gives the player's rooster these talents too, for this fight only.
    void RefreshMyCockTalents(const std::vector<CockTalentInfo>& talents);

    void StartFight();
    // Ends the fight, or the PvP round. Only the first call after StartFight counts.
    void OnGameOver(bool isWin);

    // Closes every dialog and loads the scene.
    static void LeaveFor(const char* sceneName);

    int64_t MyCockUid = 0;
    int mEnemyFightPowerValue = 0;
    BattleProgressType mBattleProgressType = BattleProgressType::None;

private:
    void Start() override;
    void ButtonClick(const std::string& button);

    void WireDirector();
    void ShowMyCockInfo(const FightCockInfo& cock);
    void PlaceEnemy(const CockInfo& cock, const std::vector<CockTalentInfo>& shownTalents);
    void ShowEnemyInfo(const CockInfo& cock, const std::vector<CockTalentInfo>& shownTalents);
    void ShowPvpEnemyInfo(const CockInfo& cock);
    void UpdatSkillCD();
    void OnTalentStatusChanged(bool isSelf, const std::string& talentID, bool isActive);
    void EndCampaignFight(bool isWin);
    // The outcome is known and booked; a PvP round that is not the last decides nothing.
    bool IsDecided() const;
    void AskToExit();
    void HoldForQuestion();
    void SkipBattle();

    // The tutorial's hooks, by step id.
    void StartGuideEvent(const std::string& step);
    void EndGuideEvent(const std::string& step);
    static const WordActions<BattleDialog>& GuideStarts();
    static const WordActions<BattleDialog>& GuideEnds();
    Routine WatchJoystickLesson();
    // Lets the opponent that a lesson held down get up.
    void ReleaseFallenOpponent();
    void ResumeIfFighting();
    void PointAtFallenOpponent();

    Ref<Text> mSelfCockName, mEnemyCockName;
    std::vector<Ref<TalentWidget>> mSelfCockTalents, mEnemyCockTalents;
    Ref<Image> mSkillIcon, mSkillCD;
    Ref<Text> mSkillCDValue;
    Ref<Node> mSkillLock;  // A child of the skill button.
    Ref<Text> mSelfFightPower, mEnemyFightPower;
    Ref<Node> mSelfFightPowerUp;
    bool mIsBoostMorale = false;
    // The question whether to leave is open, and whether it has paused the fight.
    bool mIsAskingToExit = false, mIsHeldForQuestion = false;
    Ref<Node> mFallGuideMask;
    Ref<PveReadyDialog> mPveReady;
    Ref<PvpReadyDialog> mPvpReady;
    Ref<Node> mSkipButton;

    // Shared with the rooster on the field.
    std::shared_ptr<FightCockInfo> mMyFightCock;
};

}  // namespace gf
