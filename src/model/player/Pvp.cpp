/*
 * Keeps the player's standing in ranked fights: team, tickets, score, win chests and rank rewards.
 * Nearly all of it lives in mPvpInfo, which CheckPvpData creates at start-up and which must exist
 * before these methods run. Wins lead to chests, which go from Locking to Unlocking and then leave
 * their slot empty. Rank rewards are entered once as not received and later marked as received.
 */
#include "model/player/StateSupport.h"
#include "tables/pvp/StaticPvpLevelDraw.h"
#include "tables/pvp/StaticPvpWinBox.h"

namespace gf {

using namespace state;

namespace {

constexpr int kWinsPerChest = 3;

}  // namespace

void UserModel::SetPvpMyOnWarCocks(const std::vector<int64_t>& cockUIDs) {
    mPvpMyOnWarCocks = cockUIDs;
    MarkChanged();
}

void UserModel::RefreshPvpFightStatus(bool isFighting) {
    mPvpInfo->isPvpFight = isFighting;
    MarkChanged();
}

void UserModel::RefreshPvpChallengeTicket(int64_t change) {
    int64_t& tickets = mPvpInfo->pvpChallengeTicketNumber;
    // True when the stock is full before or after the change, and the countdown then starts
    // afresh. With a limit of 5, going from 5 to 4 starts a full countdown, going from 4 to 3
    // leaves the running one alone, and going from 4 to 5 resets it.
    if (std::max(tickets, tickets + change) >= Setting("PvpChallengeTicket"))
        mPvpInfo->pvpChallengeTicketDownTime = Setting("PvpChallengeTicketDownTime");
    tickets += change;
    MarkChanged();
}

void UserModel::RefreshPvpWinTimes() {
    // The count goes 1, 2 and back to 0 with a chest on the third win. Losses do not touch it, so
    // the wins need not be in a row.
    if (++mPvpInfo->pvpWinTimes % kWinsPerChest == 0) {
        mPvpInfo->pvpWinTimes = 0;
        AddPvpRewardBox();
    }
    MarkChanged();
}

// With every slot taken the chest is lost.
void UserModel::AddPvpRewardBox() {
    const auto* kind = StaticDataInterface::PvpBox.GetRandomPvpBox();
    // The lowest free slot is taken: with 0 and 2 occupied, the chest goes into 1.
    int slot = 0;
    while (FindPvpRewardBox(slot)) ++slot;
    if (!kind || slot >= PvpInfo::kBoxSlots) return;
    mPvpInfo->pvpRewardBoxInfos[slot] = PvpRewardBoxInfo{slot, kind->ID, PvpRewardBoxStatus::Locking, kind->CoolTime};
    MarkChanged();
}

void UserModel::UnlockPvpRewardBox(int slotID) {
    if (!FindPvpRewardBox(slotID)) return;
    mPvpInfo->pvpRewardBoxInfos[slotID]->status = PvpRewardBoxStatus::Unlocking;
    MarkChanged();
}

void UserModel::OpenPvpRewardBox(int slotID) {
    if (!FindPvpRewardBox(slotID)) return;
    // The key stays in the map with no chest in it, so AddPvpRewardBox can fill the slot again.
    mPvpInfo->pvpRewardBoxInfos[slotID].reset();
    MarkChanged();
}

// The additional score of the low ranks softens a loss, but never turns it into a gain.
void UserModel::RefreshPvpScore(bool isWin) {
    // Looked up from the score before the change. With a base of 20 and an additional 5, a win
    // gives 25 and a loss takes 15; with an additional 30, a loss takes nothing.
    const int64_t additional = StaticDataInterface::PvpLevelDraw.getPvpAdditionalScore(mPvpInfo->pvpScore);
    mPvpInfo->pvpScore += isWin ? additional + Constant::PvpBaseChangeScore
                                : std::min<int64_t>(additional - Constant::PvpBaseChangeScore, 0);
    MarkChanged();
}

void UserModel::RefreshPvpLevelReward(int levelID) {
    // Reaching a rank again must not overwrite its entry, or a reward already received could be
    // claimed twice in one season.
    if (mPvpInfo->pvpLevelRewardInfos.contains(levelID)) return;
    mPvpInfo->pvpLevelRewardInfos[levelID] = {.pvpLevelID = levelID, .isReceived = false};
    MarkChanged();
}

void UserModel::ReceivePvpLevelReward(int levelID) {
    PvpRewardLevelInfo* reward = FindValue(mPvpInfo->pvpLevelRewardInfos, levelID);
    if (!reward) return;
    reward->isReceived = true;
    MarkChanged();
}

}  // namespace gf
