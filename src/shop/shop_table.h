#pragma once
// The shop: the game server's table item_shop, fifteen numeric columns.
#include <array>
#include <string>
#include <string_view>

// The columns in table order.
inline constexpr std::array<std::string_view, 15> ShopColumns = {
    "sort_idx",    "in_use",     "item_type",  "sub_type",        "item_guid",
    "cur_num",     "max_num",    "batch_size", "batch_price",     "batch_discount_price",
    "group_limit", "group_rate", "sell_count", "rent_remain_sec", "hot_sell"};

// The one INSERT of a row: names the fifteen columns in table order and takes fifteen statement
// parameters in the same order.
extern const std::string ShopRowInsert;
