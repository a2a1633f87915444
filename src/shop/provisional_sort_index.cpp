#include "shop/provisional_sort_index.h"

#include "platform/clock/clock.h"

std::int64_t ProvisionalSortIndex(std::int32_t k) {
    const int a = platform::CurrentLocalDateTime().MonthAndDay() * 10;
    const int b = platform::CurrentLocalDateTime().SecondOfDay();
    // Whole numbers far below 2^53: the double sum is exact.
    return static_cast<std::int64_t>(a * 10000.0 + b + k);
}
