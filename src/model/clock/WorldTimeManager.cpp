#include "model/clock/WorldTimeManager.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "framework/Config.h"
#include "framework/core/CommonEventType.h"
#include "framework/util/Utils.h"
#include "model/Presenter.h"
#include "model/clock/Sntp.h"

namespace gf {
namespace {

constexpr float kRetryInterval = 1;
constexpr float kQueryTimeout = 10;
constexpr std::chrono::milliseconds kReceiveTimeout{9000};
// Smaller differences never move the clock, so that network delay does not make it jitter. Two answers that differ by
// no more agree.
constexpr int64_t kToleratedDriftMs = 30'000;
// An answer that no other agrees with may move the clock this far from the device's, and no further.
constexpr int64_t kLoneAnswerReachMs = int64_t{366} * 24 * 60 * 60 * 1000;
// However many servers are set, no more threads than this wait for answers at once.
constexpr int kMostQueriesInFlight = 8;

bool AgreesWithAny(int64_t offset, const std::vector<int64_t>& others) {
    return std::ranges::any_of(others, [&](int64_t other) { return std::abs(offset - other) <= kToleratedDriftMs; });
}

}  // namespace

// One server may be wrong by years, so an answer counts when another agrees with it: another server's in the same
// query or, when no two servers answered, the next answer. A lone answer within a year of the device clock counts at
// once, as with a single server.
struct WorldTimeManager::Shared {
    // Returns the number of the new query.
    int BeginQuery(int servers) {
        const std::scoped_lock lock(mMutex);
        mGetingNetTimeCount = servers;
        mIsGetNetworkSuccess = false;
        mFailures = 0;
        mAnswers.clear();
        mIsOpen = true;
        return ++mQuery;
    }

    // Takes the place of one more query thread, unless too many are out.
    bool ReserveThread() {
        const std::scoped_lock lock(mMutex);
        if (mThreads >= kMostQueriesInFlight) return false;
        ++mThreads;
        return true;
    }

    // Books one thread's result: how far its server's time is ahead of the device's, or nothing when it failed.
    void Report(int query, std::optional<int64_t> offset) {
        const std::scoped_lock lock(mMutex);
        --mThreads;
        if (query != mQuery || mGetingNetTimeCount <= 0 || mWorldTimeValid) return;
        --mGetingNetTimeCount;
        if (!offset) {
            ++mFailures;
            return;
        }
        if (AgreesWithAny(*offset, mAnswers) || AgreesWithAny(*offset, mUnconfirmed)) return Accept(*offset);
        mAnswers.push_back(*offset);
    }

    // Once no more answers of the query can count.
    void EndQuery() {
        const std::scoped_lock lock(mMutex);
        mGetingNetTimeCount = 0;
        if (!std::exchange(mIsOpen, false) || mWorldTimeValid) return;
        const auto nearest = std::ranges::min_element(mAnswers, {}, [](int64_t offset) { return std::abs(offset); });
        if (nearest != mAnswers.end() && std::abs(*nearest) <= kLoneAnswerReachMs) return Accept(*nearest);
        if (!mAnswers.empty()) mUnconfirmed = std::move(mAnswers);
    }

    template <class T>
    T Get(T Shared::*field) const {
        const std::scoped_lock lock(mMutex);
        return this->*field;
    }

    template <class T>
    void Set(T Shared::*field, T value) {
        const std::scoped_lock lock(mMutex);
        this->*field = value;
    }

    mutable std::mutex mMutex;
    bool mWorldTimeValid = false;
    int64_t mOffsetTime = 0;
    int mQuery = 0;
    int mGetingNetTimeCount = 0;  // Servers of the running query that have yet to report.
    int mFailures = 0;
    bool mIsGetNetworkSuccess = false;

private:
    void Accept(int64_t offset) {
        if (std::abs(offset - mOffsetTime) > kToleratedDriftMs) mOffsetTime = offset;
        mWorldTimeValid = mIsGetNetworkSuccess = true;
        mUnconfirmed.clear();
    }

    int mThreads = 0;  // Query threads still running, of any query.
    bool mIsOpen = false;
    std::vector<int64_t> mAnswers;      // Of the running query, that none has agreed with yet.
    std::vector<int64_t> mUnconfirmed;  // The last query's, for the next answer to agree with.
};

WorldTimeManager::WorldTimeManager() : mShared(std::make_shared<Shared>()) {}

void WorldTimeManager::SetTimeServers(std::vector<std::string> servers) {
    NTP_SERVER_URL_LIST = std::move(servers);
    Config::NTP_CHECK_ENBALE = !NTP_SERVER_URL_LIST.empty();
}

void WorldTimeManager::Awake() {
    Instance = this;
    GetNode().KeepAcrossScenes();
}

void WorldTimeManager::Start() {
    // The player may have changed the device clock while the game was in the background.
    Subscribe(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW, [this] {
        mShared->Set(&Shared::mWorldTimeValid, false);
        if (!IsWorldTimeSafe()) Log::Debug("非安全时间");
    });
}

int64_t WorldTimeManager::TimestampNow() const {
    return Utils::TimestampNow() + mShared->Get(&Shared::mOffsetTime);
}

bool WorldTimeManager::IsWorldTimeSafe() const {
    return !Config::NTP_CHECK_ENBALE || mShared->Get(&Shared::mWorldTimeValid);
}

bool WorldTimeManager::IsQuerying() const {
    return mShared->Get(&Shared::mGetingNetTimeCount) > 0;
}

void WorldTimeManager::Init() {
    const auto retry = [this] {
        if (!IsQuerying() && !IsWorldTimeSafe()) StartRoutine(GetWorldTime());
    };
    StartScheduler(retry, kRetryInterval, -1);
}

Routine WorldTimeManager::UpdateWorldTime() {
    while (!IsWorldTimeSafe()) {
        Log::Debug("UpdateWorldTime");
        // The retry timer has usually begun a query while the notice was up, and that one may yet succeed.
        if (!IsQuerying()) co_await GetWorldTime();
        while (IsQuerying()) co_await NextFrame{};
        if (IsWorldTimeSafe()) break;

        const auto isConfirmed = std::make_shared<bool>(false);
        Presenter::Current().ShowNotice("连接超时，请检查网络后重试", [isConfirmed] { *isConfirmed = true; });
        while (!*isConfirmed) co_await NextFrame{};
    }
}

Routine WorldTimeManager::GetWorldTime(std::function<void(int64_t)> callback) {
    if (IsQuerying()) {
        Log::Warn("当前正在更新世界时间，无法重复获取");
        co_return;
    }
    if (!Config::NTP_CHECK_ENBALE) {
        if (callback) callback(TimestampNow());
        co_return;
    }

    const std::vector<std::string> servers = NTP_SERVER_URL_LIST;
    const int query = mShared->BeginQuery(static_cast<int>(servers.size()));
    size_t asked = 0;
    const auto askMore = [&] {
        while (asked < servers.size() && mShared->ReserveThread()) GetNetworkTime(servers[asked++], query);
    };
    askMore();
    RemoveScheduler(mTimeoutAction);
    mTimeoutAction = StartSchedulerOnce([this] { ThreadTimeout(); }, kQueryTimeout);
    while (!IsWorldTimeSafe() && IsQuerying()) {
        co_await NextFrame{};
        askMore();
    }
    RemoveScheduler(mTimeoutAction);
    ThreadTimeout();

    // The threads log nothing themselves: one may still be running while the process exits.
    for (int i = mShared->Get(&Shared::mFailures); i > 0; --i) Log::Warn("GetRemoteTime:catch");
    const int64_t result = mShared->Get(&Shared::mIsGetNetworkSuccess) ? TimestampNow() : 0;
    if (result != 0) {
        Log::Debug("获取时间成功：{}", Utils::TimestampToDateTime(result, Config::TIMEZONE_OFFSET_HOUR).ToString());
        Log::Debug("误差值：{}", mShared->Get(&Shared::mOffsetTime));
    } else {
        Log::Debug("获取时间失败");
    }
    if (callback) callback(result);
}

void WorldTimeManager::ThreadTimeout() {
    mShared->EndQuery();
    mTimeoutAction = -1;
}

void WorldTimeManager::GetNetworkTime(const std::string& server, int query) {
    try {
        std::thread(GetRemoteTime, mShared, server, query, Utils::TimestampNow()).detach();
    } catch (const std::system_error&) {
        Log::Warn("线程错误");
        mShared->Report(query, std::nullopt);
    }
}

// The device time is carried forward from the start of the query, so that the thread needs nothing but `shared`.
void WorldTimeManager::GetRemoteTime(const std::shared_ptr<Shared>& shared, const std::string& server, int query,
                                     int64_t deviceTime) {
    const auto start = std::chrono::steady_clock::now();
    const std::optional<int64_t> serverTime = Sntp::Query(server, kReceiveTimeout);
    deviceTime +=
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    shared->Report(query, serverTime ? std::optional(*serverTime - deviceTime) : std::nullopt);
}

}  // namespace gf
