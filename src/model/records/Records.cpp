/*
 * Hands the data members of each small saved record to Fields, one Describe per record. The
 * members go through GF_FIELDS under their own names, and those names are the save format, so a
 * new member must be added to its record's list here as well as to the struct.
 */
#include "model/records/Records.h"

#include "engine/data/Fields.h"

namespace gf {

// The spelling of `seconeCockUID` belongs to the saved format too, so it has to stay as it is.
void MatingCockInfo::Describe(Fields& fields) {
    GF_FIELDS(fields, matingID, firstCockUID, seconeCockUID, index, downTime);
}

void TrainCockInfo::Describe(Fields& fields) {
    GF_FIELDS(fields, cockUID, normalSpeedTime);
}

void DispatchInfos::Describe(Fields& fields) {
    GF_FIELDS(fields, ID, cocks, cockIDs, downTime, skipTimes);
}

void SlingShotInfo::Describe(Fields& fields) {
    GF_FIELDS(fields, ID, completeCount, goalCount, downTime);
}

void PvpRewardBoxInfo::Describe(Fields& fields) {
    GF_FIELDS(fields, slotID, boxID, status, downTime);
}

void PvpRewardLevelInfo::Describe(Fields& fields) {
    GF_FIELDS(fields, pvpLevelID, isReceived);
}

// The two dictionaries hold records that have a Describe of their own; `kBoxSlots` is a constant
// and is not listed.
void PvpInfo::Describe(Fields& fields) {
    GF_FIELDS(fields, pvpScore, pvpChallengeTicketNumber, pvpChallengeTicketDownTime, pvpRewardBoxInfos,
              pvpLevelRewardInfos, pvpWinTimes, isPvpFight);
}

void AuctionItemInfo::Describe(Fields& fields) {
    GF_FIELDS(fields, ID, coolTime, refreshTimes);
}

void AuctionInfo::Describe(Fields& fields) {
    GF_FIELDS(fields, ID, coolTime, cockInfos, selfCockUID);
}

void ShopItemInfo::Describe(Fields& fields) {
    GF_FIELDS(fields, itemID, buyTimes, discount);
}

void GuideTaskInfo::Describe(Fields& fields) {
    GF_FIELDS(fields, mGuideTaskID, mGuideTaskTimes, mGuideTaskStatus);
}

void AchievementTaskInfo::Describe(Fields& fields) {
    GF_FIELDS(fields, achievementID, times, isComplete, isWears);
}

void TaskInfo::Describe(Fields& fields) {
    GF_FIELDS(fields, taskID, taskType, curTimes, taskStatus);
}

void SampleCockInfo::Describe(Fields& fields) {
    GF_FIELDS(fields, ID, catchTimes, dispatchTimes, matingTimes, comboTimes);
}

}  // namespace gf
