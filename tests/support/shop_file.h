#pragma once
// SQLite shop files for tests: the table item_shop written from rows and read back, and the file
// queried and changed (triggers that make the editor's statements fail, tables that log them),
// straight through SQLite, independent of the program's own database code.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// One row of item_shop: the fifteen columns in table order (ShopColumns).
using ShopTableRow = std::array<long long, 15>;

// A row of the category (itemType, subType) as a single add writes it: in use, quantity 1, price
// 18888, discount price 188, permanent, hot-sell flag 1 in the category (1, 4) only.
ShopTableRow ShopItem(long long sortIdx, long long itemType, long long subType, long long itemGuid);

// "INSERT INTO item_shop VALUES (...)" with the row's fifteen values, as a backup script's lines
// read.
std::string InsertStatement(const ShopTableRow& row);

// A new SQLite file holding the table item_shop (fifteen integer columns) with these rows.
void WriteShopFile(const std::filesystem::path& file, const std::vector<ShopTableRow>& rows);
// The rows of item_shop in the file, ordered by sort_idx, then by item_guid.
std::vector<ShopTableRow> ReadShopFile(const std::filesystem::path& file);

// Runs statements (separated by ";") on the SQLite file.
void RunOnShopFile(const std::filesystem::path& file, const std::string& statements);
// Gives the rows sort_idx 1 to N in the order of item_type, sub_type and item_guid, as another
// program's renumbering does.
void RenumberShopFile(const std::filesystem::path& file);
// The rows of query, each column as a whole number.
std::vector<std::vector<long long>> QueryShopFile(const std::filesystem::path& file,
                                                  const std::string& query);
// The first column of the first row of query, as a whole number.
long long NumberFromShopFile(const std::filesystem::path& file, const std::string& query);

}  // namespace testing_support
