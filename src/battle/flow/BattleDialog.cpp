/*
 * Runs the battle screen from preparation to result. Start sets up the BattleManager, connects its
 * events and opens the campaign or the PvP preparation; the roosters are then put on the field and
 * shown through the Create methods, and StartFight begins the round. mBattleProgressType gates the
 * rest: skill, attack and cooldown display work only while it is Fighting, and OnGameOver moves it
 * to End once and passes the result on. Asking to leave pauses a running fight, with two flags
 * recording the open question and the pause it caused.
 */
#include "battle/flow/BattleDialog.h"

#include <cmath>

#include "battle/BattleManager.h"
#include "battle/FightCockInfo.h"
#include "battle/FightPower.h"
#include "battle/flow/PveReadyDialog.h"
#include "battle/flow/PvpReadyDialog.h"
#include "battle/hud/BattleAnim.h"
#include "combat/engine/BattleContext.h"
#include "engine/core/BuildInfo.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/DataConstant.h"
#include "framework/core/AudioManager.h"
#include "framework/core/EngineHelper.h"
#include "framework/dialogs/DialogManager.h"
#include "model/ResultCode.h"
#include "model/formulas/Eligibility.h"
#include "model/formulas/Stats.h"
#include "model/formulas/TaskRouter.h"
#include "model/player/UserModel.h"
#include "model/records/CockInfo.h"
#include "model/rules/CampaignRules.h"
#include "model/run/RunningManager.h"
#include "services/DataAnalyticsManager.h"
#include "tables/GameEnums.h"
#include "tables/StaticConfig.h"
#include "tables/roosters/StaticTalent.h"
#include "village/guide/GuideManager.h"
#include "widgets/CockCard.h"
#include "widgets/Display.h"
#include "widgets/TalentWidget.h"

namespace gf {

namespace {

constexpr float kResultDelay = 2;

bool IsConcealed(const CockTalentInfo& talent) {
    const auto* row = StaticDataInterface::Talent.GetTalent(talent.talentID);
    // A talent without a table row is hidden like a concealed one.
    return !row || row->Conceal == 1;
}

}  // namespace

void BattleDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    GF_FIELDS(fields, mSelfCockName, mEnemyCockName, mSelfCockTalents, mEnemyCockTalents, mSkillIcon, mSkillCD,
              mSkillCDValue, mSkillLock, mSelfFightPower, mSelfFightPowerUp, mEnemyFightPower, mIsBoostMorale,
              mFallGuideMask, mPveReady, mPvpReady, mSkipButton);
    GF_HANDLER(fields, ButtonClick, "exit", "skipBattle", "ReleaseSkill", "NormalAttack");
    GF_WORDS_HANDLER(fields, StartGuideEvent, GuideStarts().Words());
    GF_WORDS_HANDLER(fields, EndGuideEvent, GuideEnds().Words());
}

void BattleDialog::Start() {
    GuideManager::TriggerCommand(GuideCommand::EnterBattle);
    BattleManager::Instance->InitBattle();
    BattleManager::Instance->PreBattle();
    WireDirector();

    const bool hasSkill = GameFunction::IsModuleOpen(OpenModuleType::Skill);
    mSkillLock->SetActive(!hasSkill);
    // Without the skill module the lock's whole parent disappears, the lock with it. The lock's
    // own state still matters, as ButtonClick reads it.
    mSkillLock->Parent()->SetActive(hasSkill);
    mSkipButton->SetActive(BuildInfo::IsDeveloperBuild());

    BattleManager::IsPvp() ? mPvpReady->InitPvpUI() : mPveReady->InitPveUI();
    // It can start this early because UpdatSkillCD returns until the fight is on.
    StartScheduler([this] { UpdatSkillCD(); }, 0, -1);
    AudioManager::PlayBgMusic("Sound/BattleBgm");
    DataAnalyticsManager::Instance().OnRewardVideoButtonShow(DataConstant::AdPosition_BoostMorale);
}

void BattleDialog::WireDirector() {
    BattleManager& director = *BattleManager::Instance;
    // The handlers that use the dialog are tied to its life with WhileAlive. The other two capture
    // nothing and need no such tie.
    director.OnGameOverAction = WhileAlive(this, [this](bool isWin) { OnGameOver(isWin); });
    director.OnHitFall = [] {
        GameFunction::ExecTaskEvent(TaskType::KnockDownOnce, 0, 1);
        GuideManager::TriggerCommand(GuideCommand::COCK_FALL);
    };
    director.OnReleaseSkill = [] { GameFunction::ExecTaskEvent(TaskType::ReleaseSkillOnce, 0, 1); };
    director.OnTalentStatusChanged = WhileAlive(this, [this](bool isSelf, const std::string& talentID, bool isActive) {
        OnTalentStatusChanged(isSelf, talentID, isActive);
    });
}

void BattleDialog::CreateMyCock(const MyCockInfo& cock) {
    MyCockUid = cock.UID;
    mMyFightCock = std::make_shared<FightCockInfo>(cock);
    // Set before the rooster is handed over, so that the BattleManager receives it with the boost
    // already marked.
    mMyFightCock->mIsBoostMorale = mIsBoostMorale;
    BattleManager::Instance->UpdateMyCock(mMyFightCock);
    ShowMyCockInfo(*mMyFightCock);
}

void BattleDialog::ShowMyCockInfo(const FightCockInfo& cock) {
    if (BattleManager::IsPvp()) {
        mSelfCockName->SetText(UserModel::Instance().mNickName);
    } else {
        GameFunction::SetCockInfo(cock.ID, nullptr, nullptr, mSelfCockName);
    }
    TalentWidget::ShowTalents(mSelfCockTalents, cock.talents);

    const int64_t power = GameFunction::GetMyCockFightPower(cock.UID);
    const int boost = mIsBoostMorale ? StaticDataInterface::Configs.GetIntDataById("BoostMorale") : 0;
    // The boost is a percentage in whole numbers, multiplied before it is divided: a power of 1234
    // with a boost of 10 shows 1234 + 12340 / 100 = 1357. Dividing the boost first would give 0.
    mSelfFightPower->SetText(power + boost * power / 100);
    mSelfFightPowerUp->SetActive(mIsBoostMorale);

    if (const auto* species = cock.GetSpecies()) Display::ShowSkillIcon(*species, *mSkillIcon);
}

void BattleDialog::RefreshMyCockTalents(const std::vector<CockTalentInfo>& talents) {
    // Needs CreateMyCock to have run, since mMyFightCock is created there. The talents are added
    // to those present, and the badges are drawn from the joined list.
    mMyFightCock->talents.insert(mMyFightCock->talents.end(), talents.begin(), talents.end());
    TalentWidget::ShowTalents(mSelfCockTalents, mMyFightCock->talents);
}

void BattleDialog::CreateEnemyCock(int groupID, int levelID) {
    const std::optional<CockInfo> enemy = GameFunction::CreateEnemyCock(groupID, levelID);
    // Without an enemy for this level nothing is placed and the enemy's display stays as it is.
    if (!enemy) return;
    // The filter works on a copy for the badges; the rooster sent into the fight keeps its
    // concealed talents.
    std::vector<CockTalentInfo> shownTalents = enemy->talents;
    std::erase_if(shownTalents, IsConcealed);
    PlaceEnemy(*enemy, shownTalents);
    GameFunction::SetCockInfo(enemy->ID, nullptr, nullptr, mEnemyCockName);
}

void BattleDialog::CreateEnemyCockByPvp(const CockInfo& cock) {
    BattleManager::Instance->CreateEnemyCock(std::make_shared<CockInfo>(cock));
    ShowPvpEnemyInfo(cock);
}

void BattleDialog::ShowPvpPair(const MyCockInfo& mine, const CockInfo& enemy) {
    // Fills the display for both sides without putting a rooster on the field. The temporary
    // FightCockInfo serves the display alone, so mMyFightCock and MyCockUid stay unchanged.
    ShowMyCockInfo(FightCockInfo(mine));
    ShowPvpEnemyInfo(enemy);
}

void BattleDialog::ShowPvpEnemyInfo(const CockInfo& cock) {
    ShowEnemyInfo(cock, cock.talents);
    mEnemyCockName->SetText(RunningManager::Instance->PvpEnemyNickName);
}

void BattleDialog::PlaceEnemy(const CockInfo& cock, const std::vector<CockTalentInfo>& shownTalents) {
    BattleManager::Instance->CreateEnemyCock(std::make_shared<CockInfo>(cock));
    ShowEnemyInfo(cock, shownTalents);
}

void BattleDialog::ShowEnemyInfo(const CockInfo& cock, const std::vector<CockTalentInfo>& shownTalents) {
    TalentWidget::ShowTalents(mEnemyCockTalents, shownTalents);
    mEnemyFightPowerValue = FightPowerOf(cock);
    mEnemyFightPower->SetText(mEnemyFightPowerValue);
}

void BattleDialog::StartFight() {
    // The battle must run before HoldForQuestion below, which pauses only a running fight.
    BattleManager::Instance->StartBattle();
    mBattleProgressType = BattleProgressType::Fighting;
    // A round that comes while the player is asked whether to leave waits for the answer too.
    if (mIsAskingToExit) HoldForQuestion();
}

void BattleDialog::UpdatSkillCD() {
    if (mBattleProgressType != BattleProgressType::Fighting) return;
    const float remaining = BattleManager::GetSkillCoolDown();
    mSkillCD->SetActive(remaining > 0);
    // The fill is the share still to wait: 3 seconds left of 12 give 0.25.
    mSkillCD->SetFillAmount(remaining / BattleManager::GetSkillTotalCoolDown());
    // Rounded up, so 2.1 seconds read as 3 and the label does not show 0 while the skill is still
    // cooling down.
    mSkillCDValue->SetText(static_cast<int>(std::ceil(remaining)));
}

void BattleDialog::OnTalentStatusChanged(bool isSelf, const std::string& talentID, bool isActive) {
    for (const auto& badge : isSelf ? mSelfCockTalents : mEnemyCockTalents) {
        if (badge->GetTalentID() == talentID) isActive ? badge->ActiveTalent() : badge->LazyTalent();
    }
}

void BattleDialog::OnGameOver(bool isWin) {
    // Lets one result through per fight. A second call finds End and cannot report the battle
    // twice.
    if (mBattleProgressType != BattleProgressType::Fighting) return;
    mBattleProgressType = BattleProgressType::End;
    BattleManager::PauseBattle();
    BattleManager::IsPvp() ? mPvpReady->ShowFightResult(isWin) : EndCampaignFight(isWin);
}

void BattleDialog::EndCampaignFight(bool isWin) {
    const int groupID = RunningManager::Instance->GameGroupID;
    const int levelID = RunningManager::Instance->GameLevelID;
    // Read before a win moves the progress on.
    const bool hasReward = StageKey(groupID, levelID) == UserModel::Instance().GetStageKey();
    // The stage is rewarded only if it is the one the player's progress stands at, so replaying an
    // earlier stage brings nothing. The values are gathered here because the dialog opens after
    // the battle has been reported.
    const DialogParams result{{"groupID", groupID},
                              {"levelID", levelID},
                              {"cockUID", MyCockUid},
                              {"isWin", isWin},
                              {"isHasReward", hasReward}};
    // The outer lambda captures by reference and so must be called before this method returns. The
    // delayed one inside it keeps its own copy of the result.
    ApiHelper::EndBattle(MyCockUid, groupID, levelID, isWin, [&](int code) {
        if (code != ResultCode::Done) return;
        CallAfter(kResultDelay, [this, result] {
            // The fight screen is left up for the delay and cleared just before the result
            // appears.
            GetComponent<BattleAnim>()->DismissFightScreen();
            DialogManager::Instance->CreateDialog(Constant::GameOverDialog, result);
        });
    });
}

void BattleDialog::ButtonClick(const std::string& button) {
    AudioManager::PlayDefaultClickSound();
    // Leaving and skipping are handled ahead of the progress check, so the player can also leave
    // before the fight begins. The commands below it need a running round.
    if (button == "exit") {
        AskToExit();
    } else if (button == "skipBattle") {
        SkipBattle();
    } else if (mBattleProgressType != BattleProgressType::Fighting) {
        return;
    } else if (button == "ReleaseSkill") {
        // Tapping a locked or cooling skill does nothing.
        if (!mSkillLock->IsActive() && BattleManager::GetSkillCoolDown() <= 0) BattleManager::ReleaseSkill();
    } else if (button == "NormalAttack") {
        BattleManager::Instance->NormalAttack();
    }
}

bool BattleDialog::IsDecided() const {
    // A campaign fight is decided as soon as OnGameOver sets End; for PvP the preparation dialog
    // holds the answer.
    return BattleManager::IsPvp() ? mPvpReady->IsSettled() : mBattleProgressType == BattleProgressType::End;
}

void BattleDialog::AskToExit() {
    if (IsDecided()) return;
    // The question covers every control, so the fight waits for the answer and goes on at cancel.
    mIsAskingToExit = true;
    HoldForQuestion();
    const auto exit = [this] {
        mIsAskingToExit = false;
        // The fight may have been decided while the question was open, and a decided one is
        // neither forfeited nor left from here.
        if (IsDecided()) return;
        // Leaving a PvP fight goes through Forfeit, whereas a campaign fight is dropped for the
        // main scene without EndCampaignFight.
        BattleManager::IsPvp() ? mPvpReady->Forfeit() : LeaveFor(Constant::MainScene);
    };
    const auto stay = [this] {
        mIsAskingToExit = false;
        // Resumes only a pause that the question itself made. If the tutorial had already paused
        // the fight, mIsHeldForQuestion is false and the fight stays paused. The exchange clears
        // the flag for the next question.
        if (std::exchange(mIsHeldForQuestion, false) && !IsDecided()) BattleManager::ResumeBattle();
    };
    const char* question = BattleManager::IsPvp() ? "退出战斗将视为挑战失败，是否要退出？" : "是否退出战斗？";
    DialogManager::AddPopDialog(question, WhileAlive(this, exit), WhileAlive(this, stay));
}

// Pauses a running fight, and not one that the tutorial has paused: that one it resumes itself.
void BattleDialog::HoldForQuestion() {
    if (!Brav::Combat::BattleContext::Instance->mIsRunning()) return;
    BattleManager::PauseBattle();
    // Set only after a real pause, as the stay answer relies on it. Both AskToExit and StartFight
    // come here, the latter for a round that begins under an open question.
    mIsHeldForQuestion = true;
}

void BattleDialog::SkipBattle() {
    if (!BuildInfo::IsDeveloperBuild() || mBattleProgressType != BattleProgressType::Fighting) return;
    // Takes the same path as a real win, so the battle is reported and the result shown in the
    // usual way.
    OnGameOver(true);
    DialogManager::AddTipDialog("仅GM版本有，直接获胜");
}

void BattleDialog::LeaveFor(const char* sceneName) {
    // Nothing of this dialog is used after this call, so it may be destroyed along with the
    // others.
    DialogManager::Instance->DestroyAllDialog();
    EngineHelper::LoadSceneAsync(sceneName);
}

}  // namespace gf
