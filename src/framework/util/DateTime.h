#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace gf {

// A wall-clock reading without a zone. Utils converts between these and timestamps.
class DateTime {
public:
    // 1970-01-01 00:00:00.
    DateTime() = default;
    // Throws std::out_of_range for a date that the calendar does not have.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromMilliseconds(int64_t since1970);
    int64_t Milliseconds() const { return mMilliseconds; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    // Sunday is 0.
    int DayOfWeek() const;

    // 00:00:00 of the same day.
    DateTime Date() const;
    DateTime AddDays(int64_t days) const;
    DateTime AddHours(int64_t hours) const;
    DateTime AddSeconds(int64_t seconds) const;

    // `pattern` is that of strftime.
    std::string ToString(const std::string& pattern = "%Y-%m-%d %H:%M:%S") const;

    auto operator<=>(const DateTime&) const = default;

private:
    int64_t mMilliseconds = 0;
};

}  // namespace gf
