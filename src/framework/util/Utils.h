#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/util/DateTime.h"
#include "framework/util/RandomHelper.h"

// Text, number and time helpers. A timestamp counts milliseconds since 1970 UTC.
namespace gf::Utils {

// An optional sign, digits and at most one "."; no spaces and no exponent.
bool IsNumeric(std::string_view value);

// These give 0 for a text that is not numeric or does not fit. The integer goes through a 32-bit float and is then
// truncated: "2.9" is 2, and values beyond 2^24 lose their low bits.
int IntParseByString(std::string_view str);
float FloatParseByString(std::string_view str);
int64_t LongParseByString(std::string_view str);

// Appends every piece of a list cell. An empty text has no pieces; an empty piece reads as 0.
void ParseStrings(std::string_view szString, std::vector<std::string>& arr, char split = ';');
void ParseStrings(std::string_view szString, std::vector<int>& arr, char split = ';');
void ParseStrings(std::string_view szString, std::vector<float>& arr, char split = ';');

// The pieces as a new list: `Utils::ParseList<int>(row.Rewards)`.
template <class T>
std::vector<T> ParseList(std::string_view text, char split = ';') {
    std::vector<T> pieces;
    ParseStrings(text, pieces, split);
    return pieces;
}

// The device clock, which the player can set: game rules use the trusted clock instead.
int64_t TimestampNow();

int64_t DateTimeToTimestamp(DateTime time, int offsetHour);
DateTime TimestampToDateTime(int64_t timestamp, int offsetHour);

// Midnights from `time2` to `time1`; negative when `time1` lies on an earlier day.
int64_t GetDaysInterval(int64_t time1, int64_t time2, int offsetHour);
// At UTC+8, the game's zone.
int64_t GetLocalDaysInterval(int64_t time1, int64_t time2);

// Countdowns "mm:ss" and "hh:mm:ss". The first field is not capped; a countdown that has run out shows zeros.
std::string GetTime(int64_t t);
std::string GetTimeHMS(int64_t t);

// Random letters and digits, leaving out those that are easily mistaken for each other.
std::string RandomString(int len);
// Whether `text` could have come from RandomString(len).
bool IsRandomString(std::string_view text, int len);

using RandomHelper::RandomSortList;

void ParseStrings(std::string_view szString, std::vector<int64_t>& arr, char split = ';');

// The rest of the designed surface, kept for completeness: nothing in the game calls these.
DateTime TimestampToUtcDateTime(int64_t timestamp);
// Upper-case hexadecimal digest of the text as ASCII, other characters counting as "?"; empty for an empty text.
std::string MD5(std::string_view input);
int64_t GetUtcDaysInterval(int64_t time1, int64_t time2);
DateTime DateTimeNow(int offsetHour);
// At the device zone's standard offset, in whole hours.
DateTime TimestampToLocalDateTime(int64_t timestamp);
// The device's local time, written with a strftime pattern.
std::string DateTimeFormat(const std::string& strFormat);
// Copies of the list; the elements themselves are shared.
template <class T>
std::vector<T> ListCopy(const std::vector<T>& list) {
    return list;
}
template <class T>
std::vector<std::vector<T>> ListCopy2(const std::vector<std::vector<T>>& list) {
    return list;
}
inline std::vector<std::vector<int>> Copy(const std::vector<std::vector<int>>& arr) {
    return arr;
}

}  // namespace gf::Utils
