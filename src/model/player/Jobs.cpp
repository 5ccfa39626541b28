// Breeding, training, slingshot production and expeditions.

#include "model/player/StateSupport.h"
#include "tables/care/StaticDispatch.h"
#include "tables/economy/StaticProps.h"
#include "tables/roosters/StaticCockGeneration.h"

namespace gf {

using namespace state;

namespace {

// Used for tutorial jobs in place of the cooling time from the table, whatever the father's
// generation.
constexpr int64_t kGuideMatingSeconds = 3;

}  // namespace

// The time depends on the father alone: his childIndex picks the table row, and a father that is
// not found counts as generation 0. The parents stay in the roster while the job runs; the job
// holds only their UIDs.
int64_t UserModel::AddMatingCock(int64_t fatherUID, int64_t motherUID, int index, bool isHasGuide) {
    const auto father = FindCock(fatherUID);
    const int generation = father ? father->childIndex : 0;
    const int64_t seconds =
        isHasGuide ? kGuideMatingSeconds : StaticDataInterface::CockGeneration.GetCockGenerationCoolTime(generation);
    const int64_t matingID = GenerateUnusedId();
    mMatingCocks[matingID] = {matingID, fatherUID, motherUID, index, seconds};
    MarkChanged();
    return matingID;
}

void UserModel::RemoveMatingCock(int64_t matingID) {
    if (mMatingCocks.erase(matingID) > 0) MarkChanged();
}

void UserModel::CompleteMatingCock(int64_t matingID) {
    if (!mMatingCocks.contains(matingID)) return;
    // A copy, since RemoveMatingCock erases the entry. A reference into the map would dangle
    // before the two parents' UIDs are read.
    const MatingCockInfo job = mMatingCocks[matingID];
    RemoveMatingCock(matingID);
    RemoveMyCock(job.firstCockUID);
    RemoveMyCock(job.seconeCockUID);
}

void UserModel::SkipMatingDoweTime(int64_t matingID) {
    if (!mMatingCocks.contains(matingID)) return;
    mMatingCocks[matingID].downTime = 0;
    MarkChanged();
}

void UserModel::StartAddSpeed() {
    ForEachValue(mMatingCocks, [](MatingCockInfo& job) { job.downTime = 0; });
    MarkChanged();
}

void UserModel::PutOnTrainCock(int index, int64_t cockUID) {
    if (!mCocks.contains(cockUID)) return;
    mTrainCocks[index] = {.cockUID = cockUID, .normalSpeedTime = 0};
    MarkChanged();
}

void UserModel::ReceiveTrainCockExp(int64_t cockUID) {
    // Only the training time starts again from zero; the rooster keeps its slot, and the
    // experience itself is not added here.
    if (const auto slot = FindTrainSlot(cockUID)) mTrainCocks[*slot].normalSpeedTime = 0;
    MarkChanged();
}

void UserModel::PutOffTrainCock(int64_t cockUID) {
    if (const auto slot = FindTrainSlot(cockUID)) mTrainCocks.erase(*slot);
    MarkChanged();
}

void UserModel::StartMakeSlingShot(int slingShotID) {
    if (!StaticDataInterface::Props.GetProps(slingShotID)) return;
    SlingShotInfo& queue = mSlingShotInfos[slingShotID];
    queue.ID = slingShotID;
    ++queue.goalCount;
    // The timer is set only when none is running, so ordering a second piece while the first is
    // being made raises goalCount to 2 and leaves the remaining time as it is.
    if (queue.downTime <= 0) queue.downTime = CraftTime(slingShotID);
    MarkChanged();
}

void UserModel::ReceiveMakeSlingShot(int slingShotID) {
    SlingShotInfo* queue = FindValue(mSlingShotInfos, slingShotID);
    if (!queue) return;
    // goalCount covers finished and unfinished pieces until they are handed over. With 5 ordered
    // and 2 finished, the player gets 2 and the queue stays with a goal of 3. The number is kept
    // in a local because the erase below may destroy the queue.
    const int finished = std::exchange(queue->completeCount, 0);
    queue->goalCount -= finished;
    if (queue->goalCount <= 0) mSlingShotInfos.erase(slingShotID);
    UpdateProps(slingShotID, finished);
}

void UserModel::CancleMakeSlingShot(int slingShotID) {
    // Finished pieces are handed over before the queue goes, or they would be lost with it. Of 5
    // ordered and 2 finished, 2 are granted and 3 dropped.
    ReceiveMakeSlingShot(slingShotID);
    mSlingShotInfos.erase(slingShotID);
}

// Nothing is granted here: the pieces are only marked as finished and wait for
// ReceiveMakeSlingShot.
void UserModel::QuicklyCompleteSling() {
    ForEachValue(mSlingShotInfos, [](SlingShotInfo& queue) {
        queue.downTime = 0;
        queue.completeCount = queue.goalCount;
    });
    MarkChanged();
}

void UserModel::StartDispatch(int id, const std::vector<int64_t>& cocks) {
    const auto* realm = StaticDataInterface::Dispatch.GetDispach(id);
    if (!realm || cocks.size() < kDispatchTeamSize) return;
    DispatchInfos& expedition = mDispatchInfos[id];
    expedition.ID = id;
    expedition.cocks = cocks;
    // The species are stored beside the UIDs, so the team stays known even after one of its
    // roosters has left the roster.
    expedition.cockIDs = GetSpeciesOf(cocks);
    expedition.downTime = realm->Parameter;
    MarkChanged();
}

void UserModel::EndDispatch(int id) {
    DispatchInfos* expedition = FindValue(mDispatchInfos, id);
    if (!expedition) return;
    // The entry itself stays, because its skipTimes must last until the day changes. An empty team
    // is what marks the realm as having no expedition.
    expedition->cocks.clear();
    expedition->downTime = 0;
    MarkChanged();
}

void UserModel::QuicklyDispatch(int id) {
    DispatchInfos* expedition = FindValue(mDispatchInfos, id);
    if (!expedition) return;
    expedition->downTime = 0;
    ++expedition->skipTimes;
    // The flag tells RefreshNextDayData that skipTimes belongs to today. Without it the count
    // would go back to zero on the next refresh of the same day.
    DailyFlags().SetBool(Constant::KEY_DISPATCH, true);
    MarkChanged();
}

}  // namespace gf
