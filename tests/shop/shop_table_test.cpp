/*
 * Tests two values that a new shop row gets: HotSellFlag, taken from the current category, and
 * ProvisionalSortIndex, taken from the clock. QueuedClock replaces the program's clock source with
 * a queue of readings, so a test can check the result and that exactly two readings were taken.
 * The index is month and day of the first reading times 100000, plus the second of the day of the
 * second reading, plus k.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <limits>

#include "platform/clock/clock.h"
#include "shop/current_category.h"
#include "shop/hot_sell_flag.h"
#include "shop/provisional_sort_index.h"

TEST(HotSellFlag, IsOneExactlyForTheHotSellCategory) {
    struct Case {
        const char* itemType;
        const char* subType;
        const char* flag;
    };
    // Only the exact texts "1" and "4" give "1": no number parsing ("01", " 1"), no swap and no
    // empty parts.
    for (const Case& c :
         {Case{"1", "4", "1"}, Case{"1", "2", "0"}, Case{"11", "4", "0"}, Case{"1", "", "0"},
          Case{"", "", "0"}, Case{"01", "4", "0"}, Case{" 1", "4", "0"}, Case{"4", "1", "0"}}) {
        CurrentCategory = {c.itemType, c.subType, 7};
        EXPECT_EQ(HotSellFlag(), c.flag) << '(' << c.itemType << ", " << c.subType << ')';
    }
    // The default category, with empty types, gives "0".
    CurrentCategory = {};
    EXPECT_EQ(HotSellFlag(), "0");
}

namespace {

// A clock that gives the readings queued, one per read.
class QueuedClock {
public:
    // The source lambda captures this, so the clock must outlive every read made while it is
    // installed.
    explicit QueuedClock(std::deque<platform::LocalDateTime> readings)
        : readings_(std::move(readings)) {
        platform::SetLocalDateTimeSourceForTesting([this] {
            auto reading = readings_.front();
            readings_.pop_front();
            return reading;
        });
    }
    // An empty source is handed back when the clock goes, so no test keeps reading a destroyed
    // queue.
    ~QueuedClock() { platform::SetLocalDateTimeSourceForTesting({}); }
    // Left() of 0 after a call shows that exactly two readings were taken.
    std::size_t Left() const { return readings_.size(); }

private:
    std::deque<platform::LocalDateTime> readings_;
};

}  // namespace

// Readings are year, month, day, day of the year, hour, minute and second.
TEST(ProvisionalSortIndex, IsMonthAndDayTimes100000PlusSecondOfDayPlusK) {
    const platform::LocalDateTime newYear{2025, 1, 1, 1, 0, 0, 0};
    const platform::LocalDateTime feb14{2025, 2, 14, 45, 10, 20, 30};
    const platform::LocalDateTime leapYearsLastSecond{2024, 12, 31, 366, 23, 59, 59};
    struct Case {
        platform::LocalDateTime first, second;
        std::int32_t k;
        std::int64_t expected;
    };
    // Feb 14 at 10:20:30 gives 214 × 100000 = 21,400,000 plus 36,000 + 1,200 + 30 = 37,230
    // seconds.
    const std::vector<Case> cases{
        {newYear, newYear, 0, 10'100'000},
        {feb14, feb14, 0, 21'400'000 + 37230},
        {feb14, feb14, 65535, 21'400'000 + 37230 + 65535},
        {feb14, feb14, 1, 21'400'000 + 37230 + 1},
        // A comes from the first reading, B from the second.
        {leapYearsLastSecond, newYear, 5, 123'100'000 + 0 + 5},
        // The largest value the clock gives still leaves room for ids far beyond 65535.
        {leapYearsLastSecond, leapYearsLastSecond, 2'024'297'248,
         std::numeric_limits<std::int32_t>::max()},
    };
    for (const auto& c : cases) {
        QueuedClock clock({c.first, c.second});
        EXPECT_EQ(ProvisionalSortIndex(c.k), c.expected) << "k " << c.k;
        EXPECT_EQ(clock.Left(), 0u);
    }
}

// Above every renumbered sort_idx of a shop of fewer than ten million rows, rising second by
// second through every day of a leap year with no day's values reaching the next day's, and
// within 32 bits for k up to 65535.
TEST(ProvisionalSortIndex, RisesThroughTheYearAboveRenumberedValuesAndFits32Bits) {
    // The day-of-year field is left 0 here; the same reading is queued twice so both parts come
    // from it.
    const auto at = [](int month, int day, int secondOfDay, std::int32_t k) {
        const platform::LocalDateTime reading{
            2024, month, day, 0, secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60};
        QueuedClock clock({reading, reading});
        return ProvisionalSortIndex(k);
    };
    // 2024 is a leap year, hence 29 days in February.
    constexpr int kDaysInMonth[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::int64_t previousDaysLast = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= kDaysInMonth[month - 1]; ++day) {
            const std::int64_t first = at(month, day, 0, 0);
            const std::int64_t last = at(month, day, 86399, 0);
            // The smallest value, 1 Jan at midnight, is 10,100,000, above any renumbered sort_idx
            // of a shop with fewer than ten million rows.
            EXPECT_GE(first, 10'000'000) << month << "-" << day;
            // For example, 31 Jan's last value 13,186,399 stays below 1 Feb's first value
            // 20,100,000.
            EXPECT_GT(first, previousDaysLast) << month << "-" << day;
            EXPECT_EQ(last - first, 86399) << month << "-" << day;
            // The year's largest value is 123,186,399 + 65,535, still below 2,147,483,647.
            EXPECT_LE(at(month, day, 86399, 65535), std::numeric_limits<std::int32_t>::max());
            previousDaysLast = last;
        }
    }
}

TEST(ProvisionalSortIndex, FollowsTheRealClock) {
    const auto now = [] {
        const auto reading = platform::CurrentLocalDateTime();
        // The same formula without k, taken from one real reading.
        return std::int64_t{reading.MonthAndDay()} * 100000 + reading.SecondOfDay();
    };
    const std::int64_t before = now();
    const std::int64_t first = ProvisionalSortIndex(0);
    const std::int64_t second = ProvisionalSortIndex(1);
    const std::int64_t after = now();
    // Past midnight the month-and-day part changes and the bounds no longer bracket the calls.
    if (after < before) {
        GTEST_SKIP() << "the day turned over during the test";
    }
    EXPECT_GE(first, before);
    // The second call adds k = 1, so it may exceed the later reading by one.
    EXPECT_LE(second, after + 1);
    EXPECT_GT(second, first);
}
