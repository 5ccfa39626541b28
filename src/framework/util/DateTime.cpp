/*
 * Holds a reading as one count of milliseconds since 1970 and works out calendar parts on demand.
 * Construction and arithmetic go through a std::chrono time point, while the getters and ToString
 * go through a std::tm. No zone is applied on either path, so the two agree.
 */
#include "framework/util/DateTime.h"

#include <fmt/chrono.h>

#include <chrono>
#include <stdexcept>

namespace gf {
namespace {

namespace chrono = std::chrono;
using Instant = chrono::sys_time<chrono::milliseconds>;

Instant InstantOf(const DateTime& time) {
    return Instant(chrono::milliseconds(time.Milliseconds()));
}

DateTime FromInstant(Instant instant) {
    return DateTime::FromMilliseconds(instant.time_since_epoch().count());
}

// Floor rather than a cast, which rounds towards zero: -1 ms belongs to 1969-12-31, but a cast
// would put it on 1970-01-01.
chrono::sys_days DayOf(const DateTime& time) {
    return chrono::floor<chrono::days>(InstantOf(time));
}

std::tm Fields(const DateTime& time) {
    return fmt::gmtime(
        static_cast<std::time_t>(chrono::floor<chrono::seconds>(InstantOf(time).time_since_epoch()).count()));
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // The calendar types keep only the low bits of what they are given.
    const bool representable = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // The ranges alone would let 2023-02-29 through; ok() rejects it. The time of day is not
    // checked and carries over, so hour 24 gives midnight of the next day.
    if (!representable || !date.ok()) throw std::out_of_range(fmt::format("no such date: {}-{}-{}", year, month, day));
    *this =
        FromInstant(chrono::sys_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second));
}

DateTime DateTime::FromMilliseconds(int64_t since1970) {
    DateTime time;
    time.mMilliseconds = since1970;
    return time;
}

// std::tm counts years from 1900 and months from 0, hence the additions here and in Month.
int DateTime::Year() const {
    return Fields(*this).tm_year + 1900;
}

int DateTime::Month() const {
    return Fields(*this).tm_mon + 1;
}

int DateTime::Day() const {
    return Fields(*this).tm_mday;
}

int DateTime::Hour() const {
    return Fields(*this).tm_hour;
}

int DateTime::DayOfWeek() const {
    return Fields(*this).tm_wday;
}

DateTime DateTime::Date() const {
    return FromInstant(DayOf(*this));
}

DateTime DateTime::AddDays(int64_t days) const {
    return FromInstant(InstantOf(*this) + chrono::days(days));
}

DateTime DateTime::AddHours(int64_t hours) const {
    return FromInstant(InstantOf(*this) + chrono::hours(hours));
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
    return FromInstant(InstantOf(*this) + chrono::seconds(seconds));
}

// The pattern becomes the format spec of a single replacement field. It is known only at run time,
// so a spec that fmt rejects throws fmt::format_error.
std::string DateTime::ToString(const std::string& pattern) const {
    return fmt::format(fmt::runtime("{:" + pattern + "}"), Fields(*this));
}

}  // namespace gf
