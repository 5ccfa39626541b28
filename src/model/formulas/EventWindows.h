#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/util/DateTime.h"

namespace gf {

namespace Constant {

// The beauty contest is open from each start hour up to, not including, its end hour (UTC+8).
inline constexpr int BEAUTY_WIN_TIMES = 5;
inline constexpr int Beauty_startTime1 = 11;
inline constexpr int Beauty_endTime1 = 13;
inline constexpr int Beauty_startTime2 = 15;
inline constexpr int Beauty_endTime2 = 17;
inline constexpr int Beauty_startTime3 = 19;
inline constexpr int Beauty_endTime3 = 21;

}  // namespace Constant

// Event windows at UTC+8, ads and the outside world.
namespace GameFunction {

// While the clock is not valid the contest is closed and the season end is 0.

bool IsBeautyDuring();
// The open contest window, 1 to 3, or 0.
int GetBeautyDuringIndex();
// The time stamp of the coming Sunday's last second.
int64_t GetPvpEndDownTime();
DateTime GetSundayDate(const DateTime& dateTime, int hours, int minutes, int seconds);
bool IsLotteryDuring();
// Whether the player has won a real prize.
bool IsLetteryReward();
void OpenAdsTip(const std::string& tittleName, const std::string& adPosition, std::function<void()> confirm,
                std::function<void()> cancel = {});
// Every rewarded ad goes through here. `callback` runs only for a video watched to its end, possibly after the
// dialog that asked for it has closed.
void ShowRewardAd(const std::string& adPosition, std::function<void()> callback = {});
// Whether a browser took the address.
bool OpenUrl(const std::string& url);

}  // namespace GameFunction

}  // namespace gf
