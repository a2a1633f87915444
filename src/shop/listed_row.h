#pragma once
// A row of 超级列表框1 as the list's last load read it. A change finds its row in item_shop by all
// of it, not by sort_idx alone: once the list is out of date (another program renumbered, an
// import replaced the shop), its sort_idx may belong to another good, and the change must then
// touch nothing and say so.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "db/AdoRecordset.h"
#include "shop/statement_rejections.h"
#include "shop/whole_numbers.h"

struct ListedRow {
    std::int32_t sortIndex = 0;  // column 0
    std::int32_t itemGuid = 0;   // column 2
    CategoryCodes category;      // the category the list was loaded from
};

// Row `row` of the list; nothing when column 0 or column 2 holds no whole number, with the reason
// in refusal.
std::optional<ListedRow> ReadListedRow(int row, std::string& refusal);

// Runs change(row `row` of the list) when ReadListedRow reads it; else counts the refusal in
// rejections as failed.
void ChangeListedRow(int row, StatementRejections& rejections,
                     const std::function<void(const ListedRow& row)>& change);

// values, then the row's sort_idx, item_guid, item_type and sub_type: the parameters of a
// statement that ends in "sort_idx=? and item_guid=? and item_type=? and sub_type=?".
StatementParameters FindingListedRow(StatementParameters values, const ListedRow& row);

// Why a change of row changed nothing: no row of item_shop holds that sort_idx with that good in
// that category any more.
std::string ListedGoodGone(const ListedRow& row);

// Remembers the category whose rows the list has just been filled with.
void SetListedCategory(CategoryCodes category);
