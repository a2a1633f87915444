/*
 * Derives hot_sell from CurrentCategory's text codes; only exactly "1" and "4" count.
 */
#include "shop/hot_sell_flag.h"

#include "shop/current_category.h"

std::string HotSellFlag() {
    return CurrentCategory.ItemType == "1" && CurrentCategory.SubType == "4" ? "1" : "0";
}

int HotSellValue() {
    return HotSellFlag() == "1" ? 1 : 0;
}
