#pragma once
// The item list 超级列表框1: the goods of the current category, one row per row of item_shop,
// with the item's name and description from ItemCatalogue. Columns: 0 sort_idx, 1 name,
// 2 item_guid, 3 batch_size, 4 batch_price, 5 batch_discount_price, 6 description,
// 7 rent_remain_sec.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "db/AdoRecordset.h"

// A statement with the values of its "?" marks.
struct ParameterisedStatement {
    std::string Text;
    StatementParameters Parameters;
};

// Counts the rows of CurrentCategory into CurrentCategory.ItemCount, runs select (the rows of
// that category) on ShopRecordset, hands all its rows to 超级列表框1 in one assignment (and
// remembers that category as the list's, see ListedRow), closes
// the recordset, writes the count into the title (or, when the database rejected either
// statement, its reason) and makes 编辑框1 to 编辑框4 and 添加按钮 available. Returns that title
// when the category could not be read, else the empty text.
std::string FillItemList(const ParameterisedStatement& select);

// The ListItemData block of the rows of ShopRecordset's open result: RecordCount() rows from the
// current one on, each as a list row of the columns above. Leaves the recordset open.
std::string EncodeItemListRows();

// The catalogue name of the first entry of ItemCatalogue whose id contains guid, and its
// description in ItemCatalogue.FoundDescribe; guid itself and an empty description when no
// entry does. An empty guid is found in no entry.
std::string LookupCatalogueName(const std::string& guid);

// The leading fields of a ListItemData row record that the list control keeps for itself.
struct ListRowFields {
    std::int32_t image = -1;
    std::int32_t stateImage = -1;
    std::int32_t indent = 0;
    std::int32_t itemValue = 0;
};

// One ListItemData row record: 0x00, the four fields (32-bit little-endian), the caption, 00 00;
// then per column 0x01, eight 0xFF, eight 0x00, the text, 00 00. Texts are GBK bytes; a zero
// byte in a text is left out.
std::string EncodeListRow(std::string_view caption, std::span<const std::string> columns,
                          const ListRowFields& fields = {});
// The same record appended to block.
void AppendListRow(std::string& block, std::string_view caption,
                   std::span<const std::string> columns, const ListRowFields& fields = {});
