// The instance, its queries and its save.

#include <utility>

#include "engine/core/Log.h"
#include "framework/storage/PrefsEx.h"
#include "framework/util/IdGenerater.h"
#include "model/player/StateSupport.h"
#include "model/records/CockInfo.h"
#include "model/rules/CockRules.h"
#include "model/rules/GuideCock.h"
#include "model/rules/ResourceRules.h"
#include "tables/GameEnums.h"
#include "tables/pvp/StaticPvpLevelDraw.h"
#include "tables/roosters/StaticCockSlot.h"
#include "tables/tasks/StaticDailyTask.h"
#include "tables/tutorial/StaticGuide.h"

namespace gf {

using namespace state;

namespace {

constexpr int kBasicSlingShotID = 9001;
constexpr int kStartSlingShots = 10;

// Deliberately not destroyed at exit, when the message bus that it listens to may already be gone.
UserModel* gInstance = nullptr;

}  // namespace

UserModel& UserModel::Instance() {
    // The pointer is set only after Load returns, so IsLoaded is false during loading. Code that
    // runs inside Load must use the object at hand: a call to Instance from there would start
    // another load.
    if (!gInstance) gInstance = Load().release();
    return *gInstance;
}

bool UserModel::IsLoaded() {
    return gInstance != nullptr;
}

void UserModel::Unload() {
    // The pointer is cleared before the destructor runs, so IsLoaded is already false by then. The
    // next Instance call loads again.
    delete std::exchange(gInstance, nullptr);
}

int UserModel::GetStageKey() const {
    return StageKey(mGameGroupID, mGameLevelID);
}

std::shared_ptr<MyCockInfo> UserModel::FindCock(int64_t cockUID) const {
    const auto* cock = FindValue(mCocks, cockUID);
    return cock ? *cock : nullptr;
}

int UserModel::GetPropsCount(int propsID) const {
    const int* count = FindValue(mProps, propsID);
    return count ? *count : 0;
}

int UserModel::GetStatueCount(int64_t statueID) const {
    const int* count = FindValue(mCockStatues, statueID);
    return count ? *count : 0;
}

std::optional<int> UserModel::FindTrainSlot(int64_t cockUID) const {
    for (const auto& [index, slot] : mTrainCocks) {
        if (slot.cockUID == cockUID) return index;
    }
    return std::nullopt;
}

// Three cases give null: no PvP record, no such slot, and a slot that holds no chest. The result
// points into the state itself, so don't keep it across a change to the chests.
const PvpRewardBoxInfo* UserModel::FindPvpRewardBox(int slotID) const {
    const auto* slot = mPvpInfo ? FindValue(mPvpInfo->pvpRewardBoxInfos, slotID) : nullptr;
    return slot && *slot ? &**slot : nullptr;
}

int UserModel::GetDailyTaskPoints() const {
    int points = 0;
    for (const auto& task : StaticDataInterface::DailyTask.mDatas) {
        const int* count = FindValue(mDailyTasks, static_cast<TaskType>(task.TaskType));
        // Points are all or nothing. With a FinishCondition of 3, a count of 2 earns none, while 3
        // and 7 earn the same RewardPoint. Rows with the same TaskType share one count.
        if (count && *count >= task.FinishCondition) points += task.RewardPoint;
    }
    return points;
}

int UserModel::GetPvpLevel() const {
    // A player without a PvP record is ranked as having a score of 0.
    return StaticDataInterface::PvpLevelDraw.GetPvpLevel(mPvpInfo ? mPvpInfo->pvpScore : 0);
}

bool UserModel::IsGuideGroupFinished(int groupID) const {
    return std::ranges::count(mFinishedGuideGroupList, groupID) > 0;
}

// Ids are made from the device clock, so they can repeat after a quick restart or when the clock is set back.
int64_t UserModel::GenerateUnusedId() const {
    int64_t id = 0;
    // Zero starts the loop and is also refused as a result, because a UID of 0 marks a rooster
    // that has none yet. Roosters, shelved ones included, and breeding jobs draw on one pool of
    // ids.
    while (id == 0 || mCocks.contains(id) || mShelvedCocks.contains(id) || mMatingCocks.contains(id))
        id = IdGenerater::GenerateId();
    return id;
}

void UserModel::Describe(Fields& fields) {
    DataModel::Describe(fields);
    GF_FIELDS(fields, mDataIsChanged);
}

std::unique_ptr<UserModel> UserModel::Load() {
    BinaryForm::UnknownFields unknownFields;
    if (auto saved = PrefsEx::GetObject<UserModel>(Constant::KEY_USER_SAVE_DATA, &unknownFields)) {
        saved->KeepIfNotUnderstood(unknownFields);
        return saved;
    }
    // Reached whenever no saved object could be read, so the result of Load is never null.
    auto fresh = std::make_unique<UserModel>();
    fresh->LoadInitData();
    return fresh;
}

void UserModel::LoadInitData() {
    mGold = Setting("StartGold");
    mPhysicalPower = Setting("StartPhysicalPower");
    mCatchEnergy = Setting("CatchEnergyMax");
    mCockSlotNumber = StaticDataInterface::CockSlot.GetFreeCockSlotNumber();
    mMatingSlotNumber = StaticDataInterface::CockSlot.GetFreeMatingSlotNumber();
    mTrainSlotNumber = StaticDataInterface::CockSlot.GetFreeTrainSlotNumber();
    mUserLevel = mGameGroupID = mGameLevelID = mSignInDayIndex = 1;
    // The levels must be set before GiveStarterCock, which passes mCatchLevel to the birth of the
    // first rooster.
    mCatchLevel = mMatintLevel = mTrainLevel = 1;
    InitGuideTaskInfo();
    GiveStarterCock();
    UpdateProps(kBasicSlingShotID, kStartSlingShots);
    mWeatherType = WeatherType::Fine;
    mWeatherDownTime = Constant::WeatherDonwTime;
    UpdateReflashTime();
    Log::Debug("初始化用户数据");
}

void UserModel::GiveStarterCock() {
    const auto starter = GuideCock::For(GuideCockRole::Starter);
    auto born = starter ? ApiHelper::BornCock(starter->cockID, 0, mCatchLevel, starter->growth) : std::nullopt;
    // Without a starter entry, or when the birth fails, the new player simply begins without this
    // rooster.
    if (!born) return;
    const auto cock = std::make_shared<MyCockInfo>(std::move(*born));
    // The constructor takes over only what CockInfo holds, so the kind has to be set here, before
    // the rooster is handed to GainCock.
    cock->kindType = CockKindType::Wild;
    GainCock(cock, GainCockPath::None);
}

bool UserModel::IsSaveDue() const {
    // Changes made during the opening tutorial leave the flag set, so the first save after it
    // includes them.
    return mDataIsChanged && IsGuideGroupFinished(StaticDataInterface::Guide.GetStartGuideGroupID());
}

// Writes nothing itself; it only raises two flags. The caller can therefore still record the grant
// as used before the flush, and SaveData still applies the tutorial condition of IsSaveDue.
void UserModel::MarkGranted() {
    MarkChanged();
    mIsFlushDue = true;
}

void UserModel::SaveData() {
    // The order matters: nothing is written unless a save is due, and nothing is flushed unless
    // the write succeeded. Any failure returns before the flag is cleared, so the next call tries
    // again.
    if (!IsSaveDue() || !PrefsEx::SetObject(Constant::KEY_USER_SAVE_DATA, *this) || !PrefsEx::Save()) return;
    mDataIsChanged = false;
    Log::Debug("用户信息保存成功");
}

}  // namespace gf
