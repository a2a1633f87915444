#include "platform/clock/clock.h"

#include <gmock/gmock.h>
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
        // time() reads the coarse clock, which may lag the precise one by a few milliseconds, so
        // near a turn of the second the reading may already show the next second.
        const time_t before = time(nullptr);
        const platform::LocalDateTime reading = platform::CurrentLocalDateTime();
        const time_t after = time(nullptr);
        EXPECT_THAT(reading, testing::AnyOf(FromLibc(before), FromLibc(after), FromLibc(after + 1)))
            << zone;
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
