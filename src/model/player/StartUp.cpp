// The repair pass and the daily rules.

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFolder.h"
#include "framework/core/CommonEventType.h"
#include "framework/util/Utils.h"
#include "model/Presenter.h"
#include "model/clock/WorldTimeManager.h"
#include "model/formulas/EventWindows.h"
#include "model/formulas/TaskRouter.h"
#include "model/player/SaveDataComponent.h"
#include "model/player/StateSupport.h"
#include "model/records/CockInfo.h"
#include "model/rules/CampaignRules.h"
#include "model/rules/PvpRules.h"
#include "model/rules/ShopRules.h"
#include "tables/GameEnums.h"
#include "tables/StaticConfig.h"
#include "tables/care/StaticDispatch.h"
#include "tables/economy/StaticShop.h"
#include "tables/pvp/StaticPvpLevelDraw.h"

namespace gf {

using namespace state;

namespace {

constexpr int kUserIdLength = 16;

float DrawDiscount() {
    return RandomHelper::RandomItemByWeights<float>({kDeepestDiscount, 0.5f, 0.8f, 1.0f}, {5, 15, 30, 50});
}

// What this build cannot use of a loaded save: fields that it skipped, roosters of unknown species, expeditions to
// unknown realms.
std::vector<std::string> NotUnderstood(const UserModel& user, const BinaryForm::UnknownFields& unknownFields) {
    std::vector<std::string> found;
    for (const std::string& field : unknownFields) found.push_back(fmt::format("field {}", field));
    for (const auto& [uid, cock] : user.mCocks) {
        if (cock && !cock->GetSpecies()) found.push_back(fmt::format("rooster {} of species {}", uid, cock->ID));
    }
    for (const auto& [id, expedition] : user.mDispatchInfos) {
        if (!expedition.cocks.empty() && !StaticDataInterface::Dispatch.GetDispach(expedition.ID))
            found.push_back(fmt::format("expedition to realm {}", expedition.ID));
    }
    return found;
}

const char* KindName(SaveFolder::Intruder::Kind kind) {
    switch (kind) {
        case SaveFolder::Intruder::Kind::Pipe: return "管道";
        case SaveFolder::Intruder::Kind::Socket: return "套接字";
        case SaveFolder::Intruder::Kind::Device: return "设备";
        case SaveFolder::Intruder::Kind::Link: break;
    }
    return "链接";
}

// Copies of saves that this build could not read, or not fully use, were kept: the player is told where, and of the
// links and the rest that stood where files of the save should be.
void ReportKeptSaves(const std::string& notUnderstoodCopy) {
    std::vector<std::string> unreadable = Prefs::KeptFiles();
    std::erase(unreadable, notUnderstoodCopy);
    std::vector<std::string> paragraphs;
    std::vector<std::string> links, others;
    for (const SaveFolder::Intruder& found : SaveFolder::FoundIntruders()) {
        if (found.kind == SaveFolder::Intruder::Kind::Link) {
            links.push_back(fmt::format("{} → {}", found.file, found.target));
        } else {
            others.push_back(fmt::format("{}（{}）", found.file, KindName(found.kind)));
        }
    }
    if (!links.empty())
        paragraphs.push_back(fmt::format("存档文件夹里有指向别处的链接。游戏不经链接读写，已换上自己的文件：\n{}",
                                         fmt::join(links, "\n")));
    if (!others.empty())
        paragraphs.push_back(fmt::format("存档文件夹里有不是文件的东西。游戏不读写它们，已换上自己的文件：\n{}",
                                         fmt::join(others, "\n")));
    if (!notUnderstoodCopy.empty())
        paragraphs.push_back(
            fmt::format("存档来自更新的版本，有些内容本版本无法识别，原存档已保留在：\n{}", notUnderstoodCopy));
    if (!unreadable.empty())
        paragraphs.push_back(fmt::format("存档无法读取，原存档已保留在：\n{}", fmt::join(unreadable, "\n")));
    if (!paragraphs.empty()) Presenter::Current().ShowNotice(fmt::format("{}", fmt::join(paragraphs, "\n\n")), [] {});
}

}  // namespace

// It is played on, since it is readable; but the first save would drop what this build skipped.
void UserModel::KeepIfNotUnderstood(const BinaryForm::UnknownFields& unknownFields) {
    const std::vector<std::string> found = NotUnderstood(*this, unknownFields);
    if (found.empty()) return;
    Log::Warn("the save holds what this build does not know: {}", fmt::join(found, ", "));
    mNotUnderstoodCopy = Prefs::KeepAside(Constant::KEY_USER_SAVE_DATA);
}

void UserModel::Init() {
    MessageManager::Instance().AddListener(Constant::MSG_SAVE_DATA, this);
    MessageManager::Instance().AddListener(CommonEventType::COMMON_EVENT_REFLASH_DATA, this);
    ReportKeptSaves(mNotUnderstoodCopy);
    SaveDataComponent::ReportOutcome();
    // An unfinished tutorial group starts over.
    UpdateGuide(0, 0);
    CheckSafeData();
    ApiHelper::PayUnpaidLevelReward();
    RefreshNextDayData();
    UpdateOffLineData();
}

void UserModel::MessageCallbackHandler(std::string_view route) {
    if (route == Constant::MSG_SAVE_DATA) SaveData();
    if (route == CommonEventType::COMMON_EVENT_REFLASH_DATA) RefreshNextDayData();
}

void UserModel::CheckSafeData() {
    ShelveUnknownSpecies();
    RemoveOrphans();
    InitGuideTaskInfo();
    CheckShopData();
    EndBrokenDispatches();
    RestoreDispatchSpecies();
    CheckPvpData();
    MarkChanged();
}

// Nothing the player owns is lost because this build does not know it: such roosters leave play, stay in the save, and
// come back in a build that knows their species.
void UserModel::ShelveUnknownSpecies() {
    const auto move = [](auto& from, auto& to, bool isKnown) {
        EraseValuesIf(from, [&](const std::shared_ptr<MyCockInfo>& cock) {
            if (!cock || (cock->GetSpecies() != nullptr) != isKnown) return false;
            to[cock->UID] = cock;
            return true;
        });
    };
    move(mShelvedCocks, mCocks, true);
    move(mCocks, mShelvedCocks, false);
}

void UserModel::RemoveOrphans() {
    EraseValuesIf(mCocks, [](const auto& cock) { return !cock; });
    EraseValuesIf(mMatingCocks, [this](const MatingCockInfo& job) {
        return !mCocks.contains(job.firstCockUID) || !mCocks.contains(job.seconeCockUID);
    });
    EraseValuesIf(mTrainCocks, [this](const TrainCockInfo& slot) { return !mCocks.contains(slot.cockUID); });
}

void UserModel::InitGuideTaskInfo() {
    if (!mGuideTaskInfo) mGuideTaskInfo.emplace();
}

void UserModel::RestoreDispatchSpecies() {
    ForEachValue(mDispatchInfos, [this](DispatchInfos& expedition) {
        if (expedition.cockIDs.empty()) expedition.cockIDs = GetSpeciesOf(expedition.cocks);
    });
}

// A team smaller than any that can set out, or one in a realm that this build does not know, cannot be shown or paid;
// its roosters come home without a reward.
void UserModel::EndBrokenDispatches() {
    ForEachValue(mDispatchInfos, [](DispatchInfos& expedition) {
        const bool isKnown = StaticDataInterface::Dispatch.GetDispach(expedition.ID) != nullptr;
        if (expedition.cocks.empty() || (expedition.cocks.size() >= kDispatchTeamSize && isKnown)) return;
        expedition.cocks.clear();
        expedition.downTime = 0;
    });
}

void UserModel::CheckShopData() {
    if (mShopItemInfos.empty()) InitShopItem();
}

void UserModel::InitShopItem() {
    for (const auto& entry : StaticDataInterface::Shop.mDatas)
        mShopItemInfos[entry.ID] = {.itemID = entry.ID, .buyTimes = 0, .discount = DrawDiscount()};
}

void UserModel::RefreshShop() {
    mShopItemInfos.clear();
    InitShopItem();
    Emit(Constant::MSG_NOTIFY_REFRESH_SHOP);
    MarkChanged();
}

void UserModel::CheckPvpData() {
    if (mUserID.empty()) mUserID = Utils::RandomString(kUserIdLength);
    if (!mPvpInfo) {
        mPvpInfo.emplace();
        ResetPvpStanding();
    }
    for (int slot = 0; slot < PvpInfo::kBoxSlots; ++slot) mPvpInfo->pvpRewardBoxInfos.try_emplace(slot);
    CheckPvpOverTime();
    // Closing the game in a fight is no way out of a loss.
    if (mPvpInfo->isPvpFight) ApiHelper::EndPvpFight(false);

    const int reached = GetPvpLevel();
    for (const auto& rank : StaticDataInterface::PvpLevelDraw.mDatas) {
        if (rank.ID > reached || rank.RewardCount.empty() || mPvpInfo->pvpLevelRewardInfos.contains(rank.ID)) continue;
        RefreshPvpLevelReward(rank.ID);
        GameFunction::ExecTaskEvent(TaskType::PvpLevel, PvpTier(rank.ID), 1);
    }
    MarkChanged();
}

void UserModel::CheckPvpOverTime() {
    if (mPvpOverTimeSpan == 0) mPvpOverTimeSpan = GameFunction::GetPvpEndDownTime();
}

// Chests and the wins toward the next one carry over from season to season.
void UserModel::ResetPvpStanding() {
    mPvpInfo->isPvpFight = false;
    mPvpInfo->pvpScore = GetMyPvpInitScore();
    mPvpInfo->pvpChallengeTicketNumber = Setting("PvpChallengeTicket");
    mPvpInfo->pvpChallengeTicketDownTime = Setting("PvpChallengeTicketDownTime");
    mPvpInfo->pvpLevelRewardInfos.clear();
    mPvpOverTimeSpan = GameFunction::GetPvpEndDownTime();
}

int UserModel::GetMyPvpInitScore() const {
    const auto chapters = StaticDataInterface::Configs.GetIntArrayDataById("ChapterRank");
    const auto scores = StaticDataInterface::Configs.GetIntArrayDataById("ChapterRankScore");
    int score = scores.empty() ? 0 : scores.front();
    for (size_t i = 0; i < chapters.size() && i < scores.size(); ++i) {
        if (mGameGroupID >= chapters[i]) score = scores[i];
    }
    return score;
}

// Whatever is counted per day sets a daily flag. A missing flag means that the count is from an earlier day.
void UserModel::RefreshNextDayData() {
    if (!WorldTimeManager::Instance->IsWorldTimeSafe()) return;
    ReflashDataManager& today = DailyFlags();

    mIsSignIn = today.GetBool(Constant::KEY_SIGN_IN);
    if (!today.GetBool(Constant::KEY_DAILY_TASK)) ClearDailyTask();
    if (!today.GetBool(Constant::KEY_SHOP)) RefreshShop();
    if (today.GetInt(Constant::KEY_BUAUTY) <= 0) mBeautyTimes = mBeautyDurindex = 0;
    if (!today.GetBool(Constant::KEY_DISPATCH))
        ForEachValue(mDispatchInfos, [](DispatchInfos& expedition) { expedition.skipTimes = 0; });
    if (!today.GetBool(Constant::KEY_SHOW_FIVE_STAR) && !mIsCompleteFiveStar) {
        mIsShowFiveStar = false;
        mDayPasslevelTimes = 0;
    }
    if (today.GetInt(Constant::KEY_LOGIN_INDEX) == 0) today.SetInt(Constant::KEY_LOGIN_INDEX, ++mLoginIndex);
    if (!today.GetBool(Constant::KEY_DAY_LOTTERY)) {
        mIsLotteryed = false;
        mLottryCount = 0;
    }
    if (!today.GetBool(Constant::KEY_REFRESH_AUCTION_ADS_TIMES))
        ForEachValue(mAuctionItemInfos, [](AuctionItemInfo& house) { house.refreshTimes = 0; });
    if (!today.GetBool(Constant::KEY_IS_OPEN_PVP_PROPAGANDA)) mIsOpened = false;

    CheckPvpOverTime();
    if (WorldTimeManager::Instance->TimestampNow() >= mPvpOverTimeSpan) {
        ResetPvpStanding();
        CheckPvpData();
    }
}

void UserModel::ClearDailyTask() {
    mDailyTasks.clear();
    mDailyTaskRewards.clear();
    MarkChanged();
}

}  // namespace gf
