/*
 * Turns text cells into numbers and lists, converts between timestamps and DateTime values,
 * formats countdowns, and makes random strings and digests. Numbers are read only after IsNumeric
 * accepts the text, and the ParseStrings overloads differ just in the converter they give
 * AppendPieces. The zone helpers shift the clock reading itself, so getting the timestamp back
 * takes the same offset again.
 */
#include "framework/util/Utils.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "framework/Config.h"
#include "framework/util/MD5Helper.h"

namespace gf::Utils {
namespace {

constexpr std::string_view kRandomAlphabet = "ABCDEFGHJKMNPQRSTWXYZabcdefhijkmnprstwxyz2345678";
constexpr int64_t kMillisecondsPerDay = 24 * 3600 * 1000;

// Reading an integer stops at the decimal point, which truncates it.
template <class T>
T ParseNumber(std::string_view text) {
    if (!IsNumeric(text)) return 0;
    // from_chars accepts a leading minus but not a plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    T number = 0;
    // On overflow from_chars leaves the number untouched, so the 0 set above is returned.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// Adds to the list without clearing what it already holds.
template <class T, class Convert>
void AppendPieces(std::string_view text, std::vector<T>& list, char separator, Convert convert) {
    if (text.empty()) return;
    for (const std::string_view piece : Strings::Split(text, separator)) list.push_back(convert(piece));
}

}  // namespace

bool IsNumeric(std::string_view value) {
    if (value.starts_with('+') || value.starts_with('-')) value.remove_prefix(1);
    // Counting is enough once the sign is gone: "-.5" has one digit and one point for its two
    // remaining characters and passes, "1-2" has a character left over and fails, and "." fails
    // for lack of a digit.
    const auto digits = std::ranges::count_if(value, [](char c) { return c >= '0' && c <= '9'; });
    const auto points = std::ranges::count(value, '.');
    return digits > 0 && points <= 1 && digits + points == std::ssize(value);
}

int IntParseByString(std::string_view str) {
    const float number = FloatParseByString(str);
    // Casting a float outside the range of int is undefined, hence the test. -2^31 fits and is let
    // through; 2^31 is one past the largest int and gives 0.
    return number >= -0x1p31f && number < 0x1p31f ? static_cast<int>(number) : 0;
}

float FloatParseByString(std::string_view str) {
    return ParseNumber<float>(str);
}

int64_t LongParseByString(std::string_view str) {
    return ParseNumber<int64_t>(str);
}

void ParseStrings(std::string_view szString, std::vector<std::string>& arr, char split) {
    AppendPieces(szString, arr, split, [](std::string_view piece) { return std::string(piece); });
}

void ParseStrings(std::string_view szString, std::vector<int>& arr, char split) {
    AppendPieces(szString, arr, split, IntParseByString);
}

void ParseStrings(std::string_view szString, std::vector<float>& arr, char split) {
    AppendPieces(szString, arr, split, FloatParseByString);
}

void ParseStrings(std::string_view szString, std::vector<int64_t>& arr, char split) {
    AppendPieces(szString, arr, split, LongParseByString);
}

int64_t TimestampNow() {
    return Time::WallClockMs();
}

DateTime DateTimeNow(int offsetHour) {
    return TimestampToDateTime(TimestampNow(), offsetHour);
}

int64_t DateTimeToTimestamp(DateTime time, int offsetHour) {
    return time.AddHours(-offsetHour).Milliseconds();
}

DateTime TimestampToDateTime(int64_t timestamp, int offsetHour) {
    return DateTime::FromMilliseconds(timestamp).AddHours(offsetHour);
}

DateTime TimestampToUtcDateTime(int64_t timestamp) {
    return TimestampToDateTime(timestamp, 0);
}

DateTime TimestampToLocalDateTime(int64_t timestamp) {
    // tzset fills in `timezone`, which counts seconds west of UTC, hence the minus below: at UTC+8
    // it is -28800, which gives 8.
    tzset();
    return TimestampToDateTime(timestamp, static_cast<int>(-timezone / 3600));
}

int64_t GetDaysInterval(int64_t time1, int64_t time2, int offsetHour) {
    // Days are counted by the calendar, not by elapsed time: at offset 8, 16:01 and 15:59 UTC of
    // one day lie on either side of midnight and give 1.
    const auto midnight = [&](int64_t time) { return TimestampToDateTime(time, offsetHour).Date().Milliseconds(); };
    return (midnight(time1) - midnight(time2)) / kMillisecondsPerDay;
}

int64_t GetLocalDaysInterval(int64_t time1, int64_t time2) {
    return GetDaysInterval(time1, time2, Config::TIMEZONE_OFFSET_HOUR);
}

int64_t GetUtcDaysInterval(int64_t time1, int64_t time2) {
    return GetDaysInterval(time1, time2, 0);
}

std::string DateTimeFormat(const std::string& strFormat) {
    const int64_t now = TimestampNow();
    // This offset includes any daylight saving in force at `now`, unlike the standard offset in
    // TimestampToLocalDateTime.
    return TimestampToUtcDateTime(now).AddSeconds(fmt::localtime(now / 1000).tm_gmtoff).ToString(strFormat);
}

// Takes seconds, not the milliseconds of a timestamp: 3725 gives "62:05".
std::string GetTime(int64_t t) {
    t = std::max<int64_t>(t, 0);
    return fmt::format("{:02}:{:02}", t / 60, t % 60);
}

std::string GetTimeHMS(int64_t t) {
    t = std::max<int64_t>(t, 0);
    // 3725 is one hour and leaves 125 seconds for GetTime, so the result is "01:02:05".
    return fmt::format("{:02}:{}", t / 3600, GetTime(t % 3600));
}

std::string RandomString(int len) {
    std::string text;
    for (int i = 0; i < len; ++i)
        text += kRandomAlphabet[RandomHelper::detail::DrawGeneralIndex(kRandomAlphabet.size())];
    return text;
}

bool IsRandomString(std::string_view text, int len) {
    return std::ssize(text) == len &&
           std::ranges::all_of(text, [](char c) { return kRandomAlphabet.find(c) != std::string_view::npos; });
}

std::string MD5(std::string_view input) {
    if (input.empty()) return {};
    std::string ascii;
    // Decoding first makes a multi-byte character count as one "?" rather than one per byte.
    for (const char32_t character : Strings::Decode(input))
        ascii += character < 0x80 ? static_cast<char>(character) : '?';
    std::string digest = MD5Helper::Digest(ascii);
    std::ranges::transform(digest, digest.begin(), [](unsigned char c) { return std::toupper(c); });
    return digest;
}

}  // namespace gf::Utils
