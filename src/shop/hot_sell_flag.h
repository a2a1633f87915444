#pragma once
#include <string>

// The value of hot_sell for a row written into the current category: "1" when CurrentCategory
// is exactly ("1", "4"), the hot-sell category 热销, else "0".
std::string HotSellFlag();

// HotSellFlag() as the whole number that hot_sell takes: 1 or 0.
int HotSellValue();
