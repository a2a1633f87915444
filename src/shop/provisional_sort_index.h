#pragma once
#include <cstdint>

// The sort_idx of a row inserted now, kept until the next renumbering: A × 10000 + B + k, with
// A ten times the date's month and day (1010 on 1 January to 12310 on 31 December) from one
// reading of the local clock and B the second of the day (0 to 86399) from a second reading.
// So A × 10000 + B is the date's MMDD followed by five digits of the second: 10,100,000 to
// 123,186,399, above any sort_idx 1..N of a renumbered shop of fewer than ten million rows,
// rising with time within a year, and each day's values below the next day's. The result fits a
// signed 32-bit sort_idx for every k up to 2,024,297,248.
std::int64_t ProvisionalSortIndex(std::int32_t k);
