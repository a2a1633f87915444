#pragma once
// The statements on item_shop that the FreeTDS suites expect, as the program writes them (a "?"
// for each parameter), and the sequences that several operations end with.
#include <string>
#include <vector>

#include "tds/tds_shop_window.h"

namespace tds_statements {

using Sent = std::vector<testing_support::SentStatement>;

// The tests' clock reads 14 December, 10:00:00: ProvisionalSortIndex(k) is 121400000 + 36000 + k.
constexpr long long kProvisionalBase = 121436000;

inline const std::string kCount =
    "select count(*) from item_shop where item_type = ? and sub_type = ?";
inline const std::string kSelect = "select * from item_shop where item_type = ? and sub_type = ?";
inline const std::string kInsert =
    "INSERT INTO item_shop (sort_idx,in_use,item_type,sub_type,item_guid,cur_num,max_num,"
    "batch_size,batch_price,batch_discount_price,group_limit,group_rate,sell_count,"
    "rent_remain_sec,hot_sell) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
// The changes of a row the list shows find it by its sort_idx, item_guid and category.
inline const std::string kModify =
    "update item_shop set item_guid = ?, batch_size = ?, batch_price = ?, "
    "batch_discount_price = ?, rent_remain_sec = ?, hot_sell = ? where sort_idx = ? and "
    "item_guid = ? and item_type = ? and sub_type = ?";
inline const std::string kDelete =
    "delete from item_shop where sort_idx = ? and item_guid = ? and item_type = ? and "
    "sub_type = ?";
inline const std::string kBatchDelete =
    "delete from item_shop where sort_idx=? and item_guid=? and item_type=? and sub_type=?";
inline const std::string kMove =
    "update item_shop set item_type=?,sub_type=?,hot_sell=? where sort_idx=? and item_guid=? "
    "and item_type=? and sub_type=?";
inline const std::string kCopyRead =
    "select * from item_shop where sort_idx=? and item_guid=? and item_type=? and sub_type=?";
inline const std::string kCreateScratch = "select top 0 * into item_shop0 from item_shop";
inline const std::string kRenumber =
    "WITH item_shop0 AS ( SELECT sort_idx, ROW_NUMBER() OVER(ORDER BY "
    "item_type,sub_type,item_guid ASC) AS RowNum FROM item_shop) Update item_shop0 SET "
    "sort_idx=RowNum";

// The load of 推荐 / 新品 (1, 2).
inline const Sent kLoad = {{kCount, {"1", "2"}}, {kSelect, {"1", "2"}}};
// The renumbering's two batches and the reload of 推荐 / 新品.
inline const Sent kRenumbering = {{kCreateScratch, {}}, {kRenumber, {}}, kLoad[0], kLoad[1]};

inline Sent Then(Sent first, const Sent& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace tds_statements
