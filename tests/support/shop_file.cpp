/*
 * Builds, reads and edits SQLite shop files for tests through a small connection wrapper that
 * throws runtime_error on failure. Writes create the item_shop table with one INTEGER column per
 * ShopColumns entry and insert all rows in one transaction. Reads return rows in a fixed order.
 * Further helpers run free SQL, renumber sort_idx and read single numbers.
 */
#include "support/shop_file.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

#include "shop/shop_table.h"

namespace testing_support {
namespace {

// Owns one connection, closed on destruction; each failed call throws with the statement or action
// and SQLite's last message.
class Database {
public:
    explicit Database(const std::filesystem::path& file, int flags) {
        if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            Fail("open " + file.string());
        }
        // The editor may hold the file open through its own connection meanwhile.
        sqlite3_busy_timeout(db_, 5000);
    }
    ~Database() { sqlite3_close(db_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Run(const std::string& statement) {
        if (sqlite3_exec(db_, statement.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            Fail(statement);
        }
    }

    sqlite3_stmt* Prepare(const std::string& statement) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(db_, statement.c_str(), -1, &prepared, nullptr) != SQLITE_OK) {
            Fail(statement);
        }
        return prepared;
    }

    [[noreturn]] void Fail(const std::string& what) {
        throw std::runtime_error(what + ": " + sqlite3_errmsg(db_));
    }

private:
    sqlite3* db_ = nullptr;
};

// For columns a and b, separator ", " and suffix " INTEGER" give "a INTEGER, b INTEGER".
std::string ColumnList(const char* separator, const char* suffix) {
    std::string list;
    for (const auto column : ShopColumns) {
        list += (list.empty() ? "" : separator) + std::string(column) + suffix;
    }
    return list;
}

}  // namespace

ShopTableRow ShopItem(long long sortIdx, long long itemType, long long subType,
                      long long itemGuid) {
    // Only item type 1 with sub type 4 sets the last field to 1; the other fields are fixed.
    const long long hotSell = (itemType == 1 && subType == 4) ? 1 : 0;
    return {sortIdx, 1, itemType, subType, itemGuid, 0, 0, 1, 18888, 188, 0, 0, 0, 0, hotSell};
}

// No column list is written, so the values must follow the table's column order.
std::string InsertStatement(const ShopTableRow& row) {
    std::string statement = "INSERT INTO item_shop VALUES (";
    for (std::size_t column = 0; column < row.size(); ++column) {
        statement += (column == 0 ? "" : ",") + std::to_string(row[column]);
    }
    return statement + ")";
}

void WriteShopFile(const std::filesystem::path& file, const std::vector<ShopTableRow>& rows) {
    Database db(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Plain CREATE TABLE throws if the file already holds the table.
    db.Run("CREATE TABLE item_shop (" + ColumnList(", ", " INTEGER") + ")");
    db.Run("BEGIN");
    std::string marks = "?";
    for (std::size_t i = 1; i < ShopColumns.size(); ++i) {
        marks += ", ?";
    }
    sqlite3_stmt* insert =
        db.Prepare("INSERT INTO item_shop (" + ColumnList(", ", "") + ") VALUES (" + marks + ")");
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            sqlite3_bind_int64(insert, static_cast<int>(i + 1), row[i]);
        }
        // On failure the statement is finalized before Fail throws, and the transaction is never
        // committed.
        if (sqlite3_step(insert) != SQLITE_DONE) {
            sqlite3_finalize(insert);
            db.Fail("insert");
        }
        // Reset lets the one statement run again for the next row. Bind positions are 1-based,
        // while row indexes are 0-based.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    db.Run("COMMIT");
}

std::vector<ShopTableRow> ReadShopFile(const std::filesystem::path& file) {
    Database db(file, SQLITE_OPEN_READONLY);
    // Sorting by sort_idx, then item_guid, gives a fixed order to compare against.
    sqlite3_stmt* select = db.Prepare("SELECT " + ColumnList(", ", "") +
                                      " FROM item_shop ORDER BY sort_idx, item_guid");
    std::vector<ShopTableRow> rows;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        ShopTableRow row{};
        for (std::size_t i = 0; i < row.size(); ++i) {
            row[i] = sqlite3_column_int64(select, static_cast<int>(i));
        }
        rows.push_back(row);
    }
    sqlite3_finalize(select);
    if (step != SQLITE_DONE) {
        db.Fail("select");
    }
    return rows;
}

void RunOnShopFile(const std::filesystem::path& file, const std::string& statements) {
    Database(file, SQLITE_OPEN_READWRITE).Run(statements);
}

std::vector<std::vector<long long>> QueryShopFile(const std::filesystem::path& file,
                                                  const std::string& query) {
    Database db(file, SQLITE_OPEN_READWRITE);
    sqlite3_stmt* statement = db.Prepare(query);
    std::vector<std::vector<long long>> rows;
    // Rows are read until a step yields something other than a row.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::vector<long long>& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(sqlite3_column_int64(statement, column));
        }
    }
    sqlite3_finalize(statement);
    return rows;
}

void RenumberShopFile(const std::filesystem::path& file) {
    // Sets each sort_idx to its row's 1-based rank by item type, sub type and item guid, with the
    // row itself counted: rows (1,4,7), (1,2,9) and (2,0,1) get 2, 1 and 3.
    RunOnShopFile(file,
                  "update item_shop set sort_idx = (select count(*) from item_shop b where "
                  "b.item_type < item_shop.item_type or (b.item_type = item_shop.item_type and "
                  "(b.sub_type < item_shop.sub_type or (b.sub_type = item_shop.sub_type and "
                  "b.item_guid <= item_shop.item_guid))))");
}

long long NumberFromShopFile(const std::filesystem::path& file, const std::string& query) {
    const auto rows = QueryShopFile(file, query);
    // No rows, or a first row without columns, gives 0.
    return rows.empty() || rows.front().empty() ? 0 : rows.front().front();
}

}  // namespace testing_support
