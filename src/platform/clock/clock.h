#pragma once
// The clock: the current local date and time, and a fast-changing value to seed random numbers.
#include <cstdint>
#include <functional>

namespace platform {

struct LocalDateTime {
    int year = 0;
    int month = 0;      // 1 to 12
    int day = 0;        // day of the month, 1 to 31
    int dayOfYear = 0;  // 1 to 366
    int hour = 0;
    int minute = 0;
    int second = 0;

    int SecondOfDay() const { return hour * 3600 + minute * 60 + second; }  // 0 to 86399
    // The date as the digits of month and day, 101 (1 January) to 1231: rises day by day within
    // a year.
    int MonthAndDay() const { return month * 100 + day; }
    bool operator==(const LocalDateTime&) const = default;
};

// A fresh reading of the local date and time at every call.
LocalDateTime CurrentLocalDateTime();
// Tests make the clock read what they choose; an empty function restores the real clock.
void SetLocalDateTimeSourceForTesting(std::function<LocalDateTime()> source);

// Nanoseconds of a monotonic clock: differs between any two calls a few nanoseconds apart.
std::uint64_t ClockTicks();

}  // namespace platform
