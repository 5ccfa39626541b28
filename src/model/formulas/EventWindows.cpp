// When the timed events are open, and the rewarded ads.

#include <algorithm>
#include <array>

#include "engine/platform/Platform.h"
#include "framework/Config.h"
#include "framework/util/DateTime.h"
#include "framework/util/Utils.h"
#include "model/Presenter.h"
#include "model/clock/WorldTimeManager.h"
#include "model/formulas/EventWindows.h"
#include "model/formulas/TaskRouter.h"
#include "model/player/UserModel.h"
#include "model/rules/EventRules.h"
#include "services/AdManager.h"
#include "services/DataAnalyticsManager.h"
#include "services/NetConfigManager.h"
#include "tables/GameEnums.h"

namespace gf {
namespace {

// Whole hours of the day; `end` itself lies outside the window.
struct Hours {
    int start, end;
};

// The order matters: a window's position plus one is the number GetBeautyDuringIndex returns.
constexpr std::array kBeautyWindows = {Hours{Constant::Beauty_startTime1, Constant::Beauty_endTime1},
                                       Hours{Constant::Beauty_startTime2, Constant::Beauty_endTime2},
                                       Hours{Constant::Beauty_startTime3, Constant::Beauty_endTime3}};

constexpr int kDaysPerWeek = 7;

// Empty while the clock is not valid, which callers must turn into a closed event or a zero time.
// It needs WorldTimeManager::Instance, which is set in that component's Awake.
std::optional<DateTime> TrustedNow() {
    if (!WorldTimeManager::Instance->IsWorldTimeSafe()) return std::nullopt;
    return Utils::TimestampToDateTime(WorldTimeManager::Instance->TimestampNow(), Config::TIMEZONE_OFFSET_HOUR);
}

}  // namespace

bool GameFunction::IsBeautyDuring() {
    return GetBeautyDuringIndex() != 0;
}

int GameFunction::GetBeautyDuringIndex() {
    const auto now = TrustedNow();
    // Without a valid time the loop body never runs and the result is 0. At 16:30 the hour 16
    // falls in 15 to 17 and gives 2; at 13:00 no window matches.
    for (int i = 0; now && i < std::ssize(kBeautyWindows); ++i) {
        if (now->Hour() >= kBeautyWindows[i].start && now->Hour() < kBeautyWindows[i].end) return i + 1;
    }
    return 0;
}

int64_t GameFunction::GetPvpEndDownTime() {
    const auto now = TrustedNow();
    return now ? Utils::DateTimeToTimestamp(GetSundayDate(*now, 23, 59, 59), Config::TIMEZONE_OFFSET_HOUR) : 0;
}

DateTime GameFunction::GetSundayDate(const DateTime& dateTime, int hours, int minutes, int seconds) {
    // Day 3 moves 4 days ahead. For day 0 the outer remainder turns 7 into 0, so a Sunday yields
    // itself and not the Sunday after.
    const DateTime sunday = dateTime.AddDays((kDaysPerWeek - dateTime.DayOfWeek()) % kDaysPerWeek);
    return {sunday.Year(), sunday.Month(), sunday.Day(), hours, minutes, seconds};
}

// Closed as long as there is no NetConfigManager to ask.
bool GameFunction::IsLotteryDuring() {
    return NetConfigManager::Instance && NetConfigManager::Instance->mIsLotteryActiveOpen;
}

bool GameFunction::IsLetteryReward() {
    return std::ranges::any_of(UserModel::Instance().mLotteryRewardTypes, [](int prize) { return prize > 0; });
}

void GameFunction::OpenAdsTip(const std::string& tittleName, const std::string& adPosition,
                              std::function<void()> confirm, std::function<void()> cancel) {
    Presenter::Current().ShowAdOffer(tittleName, adPosition, std::move(confirm), std::move(cancel));
}

// The click is reported before the ad is shown, so abandoned ads count as clicks too. The callback
// is moved into the closing handler because it runs after this method has returned.
void GameFunction::ShowRewardAd(const std::string& adPosition, std::function<void()> callback) {
    DataAnalyticsManager::Instance().OnRewardVideoButtonClick(adPosition);
    AdManager::Instance->ShowRewardAd(adPosition, [callback = std::move(callback)](AdType, AdCloseType closeType) {
        // An ad closed early earns nothing: no callback, no task progress, no lottery roll.
        if (closeType != AdCloseType::FINISHED) return;
        if (callback) callback();
        // Task progress and the lottery roll are granted even when no callback was given.
        ExecTaskEvent(TaskType::AdsOnce, 0, 1);
        if (IsLotteryDuring()) ApiHelper::UpdateLotteryRollNumber(1);
    });
}

// An empty address is refused without asking the platform.
bool GameFunction::OpenUrl(const std::string& url) {
    return !url.empty() && Platform::OpenUrl(url);
}

}  // namespace gf
