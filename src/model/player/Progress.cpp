// Buildings, the campaign and the tutorial.

#include "model/formulas/TaskRouter.h"
#include "model/player/StateSupport.h"
#include "model/run/RunningManager.h"
#include "services/DataAnalyticsManager.h"
#include "tables/GameEnums.h"
#include "tables/campaign/StaticGamelevel.h"

namespace gf {

using namespace state;

namespace {

constexpr int kFirstWinExp = 50;

}  // namespace

void UserModel::UnlockCockSlot() {
    ++mCockSlotNumber;
    MarkChanged();
}

void UserModel::UnlockMatingSlot() {
    ++mMatingSlotNumber;
    MarkChanged();
}

void UserModel::UnlockTarinSlot() {
    ++mTrainSlotNumber;
    MarkChanged();
}

void UserModel::UpgradeLevelCatch() {
    ++mCatchLevel;
    MarkChanged();
}

void UserModel::UpgradeLevelMating() {
    ++mMatintLevel;
    MarkChanged();
}

void UserModel::UpgradeLevelTrain() {
    ++mTrainLevel;
    MarkChanged();
}

void UserModel::UpgradeLevelSling() {
    ++mSlingShotLevel;
    MarkChanged();
}

// Only the stage being fought is noted. The campaign's own position, mGameGroupID and
// mGameLevelID, moves in AdvanceCampaign, so replaying an old stage does not set it back.
void UserModel::StartBattle(int groupID, int levelID) {
    mFightGameGroupID = groupID;
    mFightGameLevelID = levelID;
    MarkChanged();
}

void UserModel::SetBattleTimeScale(int timeScale) {
    mBattleTimeScale = timeScale;
    MarkChanged();
}

void UserModel::PassGameLevel(int64_t cockUID, int groupID, int levelID) {
    // Settled before anything moves the campaign on. A replayed stage gives no experience and no
    // advance, but its winner still rests and the win still counts for the tasks.
    const bool isFirstWin = StageKey(groupID, levelID) == GetStageKey();
    if (isFirstWin) AddUserExp(kFirstWinExp);
    // Winners rest until the chapter ends, so a long chapter needs a deep roster. The opening fight is exempt.
    if (cockUID != 0 && StageKey(groupID, levelID) > StageKey(1, 1)) LockCockOnGamelevel(cockUID, groupID, levelID);
    // Must follow the locking above. After a chapter's last level the advance frees all resting
    // roosters, this winner included; in the reverse order the winner would enter the new chapter
    // locked.
    if (isFirstWin) AdvanceCampaign();
    GameFunction::ExecTaskEvent(TaskType::GameLevelOnce, 0, 1);
    // Read after the advance, so a first win reports the stage just reached, not the one just won.
    DataAnalyticsManager::Instance().UnlockLevel(GetStageKey());
    CheckOpenFiveStarByPassLevel(cockUID);
    MarkChanged();
}

void UserModel::AdvanceCampaign() {
    // From the last level of chapter 3 the campaign goes to chapter 4, level 1, and the roosters
    // are freed; from any earlier level, only the level number rises.
    if (StaticDataInterface::GameLevel.IsGroupLastLevel(mGameGroupID, mGameLevelID)) {
        ++mGameGroupID;
        mGameLevelID = 1;
        UnLockCockOnGamelevel();
    } else {
        ++mGameLevelID;
    }
    GameFunction::ExecTaskEvent(TaskType::GameLevelID, 0, 0);
}

// A returning player's second win of the day, and the first win of a god species, are good moments to ask for a rating.
void UserModel::CheckOpenFiveStarByPassLevel(int64_t cockUID) {
    // The increment stands first in the condition so that wins are counted on the first login day
    // too. Testing for exactly 2 keeps the third and later wins of a day from asking again.
    if (++mDayPasslevelTimes == 2 && mLoginIndex > 1) RunningManager::Instance->IsOpenFiveStar = true;

    const auto winner = FindCock(cockUID);
    if (!mFirstOnWarGodQuality && winner && IsGodSpecies(*winner->GetSpecies())) {
        mFirstOnWarGodQuality = true;
        RunningManager::Instance->IsOpenFiveStar = true;
    }
}

void UserModel::LockCockOnGamelevel(int64_t cockUID, int groupID, int levelID) {
    const int stageKey = StageKey(groupID, levelID);
    const auto restsThere = [stageKey](const auto& cock) { return cock->gameLevelID == stageKey; };
    // A stage holds at most one resting rooster. If A rests on a stage and B then wins it, A goes
    // back to 0, which means free, and B takes the place. A rooster that wins a further stage
    // simply moves its mark there.
    if (const auto* previous = FindFirstValue(mCocks, restsThere)) (*previous)->gameLevelID = 0;
    if (const auto cock = FindCock(cockUID)) cock->gameLevelID = stageKey;
    MarkChanged();
}

void UserModel::UnLockCockOnGamelevel() {
    for (const auto& [uid, cock] : mCocks) cock->gameLevelID = 0;
    MarkChanged();
}

void UserModel::UpdateGuide(int groupID, int index) {
    // This position within a group lasts only until the next start, when Init sets both numbers to
    // 0. Finished groups are remembered separately, in mFinishedGuideGroupList.
    mGuideGroupID = groupID;
    mGuideIndexID = index;
    MarkChanged();
}

void UserModel::AddFinishedGuideGroupID(int groupID) {
    if (IsGuideGroupFinished(groupID)) return;
    mFinishedGuideGroupList.push_back(groupID);
    MarkChanged();
}

}  // namespace gf
