#include "platform/clock/clock.h"

#include <gtest/gtest.h>
#include <time.h>

namespace {

platform::LocalDateTime FromLibc(time_t seconds) {
    tm parts{};
    localtime_r(&seconds, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_yday + 1,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

}  // namespace

TEST(Clock, ReadsTheLocalDateAndTimeAsTheCLibraryDoes) {
    for (const char* zone : {"UTC0", "CST-8", "EST5EDT,M3.2.0,M11.1.0"}) {
        setenv("TZ", zone, 1);
        tzset();
        time_t before = time(nullptr);
        platform::LocalDateTime reading = platform::CurrentLocalDateTime();
        time_t after = time(nullptr);
        if (before != after) {  // the second turned over: read again
            before = time(nullptr);
            reading = platform::CurrentLocalDateTime();
        }
        EXPECT_EQ(reading, FromLibc(before)) << zone;
    }
    unsetenv("TZ");
    tzset();
}

TEST(Clock, TestsChooseTheReading) {
    const platform::LocalDateTime fixed{2024, 2, 29, 60, 12, 34, 56};
    platform::SetLocalDateTimeSourceForTesting([&] { return fixed; });
    EXPECT_EQ(platform::CurrentLocalDateTime(), fixed);
    platform::SetLocalDateTimeSourceForTesting({});
    EXPECT_NE(platform::CurrentLocalDateTime(), fixed);
}

TEST(Clock, TicksMoveOnBetweenCalls) {
    const auto first = platform::ClockTicks();
    const auto second = platform::ClockTicks();
    EXPECT_LT(first, second);
}
