#pragma once
#include <cstdint>

// The sort_idx of a row inserted now, kept until the next renumbering: A × 10000 + B + k, with
// A the day of the year (1 to 366) from one reading of the local clock and B the second of the
// day (0 to 86399) from a second reading. A × 10000 + B is at most 3,746,399, so the result fits
// a signed 32-bit sort_idx for every k up to 2,143,737,248.
std::int64_t ProvisionalSortIndex(std::int32_t k);
