/*
 * Builds each test's SQLite shop file. The constructor creates an empty file in a fresh temporary
 * folder, opens the connection on it through OpenSqlServer with the file's path as database name,
 * and creates item_shop with fifteen int columns. Run, Scalar and AddRow each open a short-lived
 * recordset on that connection and record a test failure on error.
 */
#include "db/shop_database.h"

#include <gtest/gtest.h>

#include <fstream>

// path_ is built from folder_, which relies on folder_ being declared, and so initialized, before
// path_.
ShopDatabase::ShopDatabase() : path_(folder_.gbk() + "/shop.db") {
    std::ofstream(folder_ / "shop.db");  // an empty file is an empty SQLite database
    EXPECT_TRUE(connection.OpenSqlServer("127.0.0.1,1433", path_, "sa", "secret"));
    Run("create table item_shop (sort_idx int, in_use int, item_type int, sub_type int, "
        "item_guid int, cur_num int, max_num int, batch_size int, batch_price int, "
        "batch_discount_price int, group_limit int, group_rate int, sell_count int, "
        "rent_remain_sec int, hot_sell int)");
}

void ShopDatabase::Run(const std::string& statement, const StatementParameters& parameters) {
    AdoRecordset recordset;
    // Open's result is not checked, because statements without rows return false; only the error
    // text decides success.
    recordset.Open(statement, connection, true, parameters);
    EXPECT_EQ(recordset.LastStatementError(), "") << statement;
}

std::string ShopDatabase::Scalar(const std::string& query, const StatementParameters& parameters) {
    AdoRecordset recordset;
    // The query must yield a result, and column 0 of its current row is returned as text.
    EXPECT_TRUE(recordset.Open(query, connection, true, parameters)) << query;
    return platform::automation::TextOf(recordset.GetFieldValueAt(0));
}

void ShopDatabase::AddRow(int sortIdx, int itemType, int subType, int itemGuid) {
    // Besides the four given values, this fills in_use 1, batch_size 1, batch_price 100 and
    // batch_discount_price 90, and 0 in every other column.
    Run("insert into item_shop values (?, 1, ?, ?, ?, 0, 0, 1, 100, 90, 0, 0, 0, 0, 0)",
        {sortIdx, itemType, subType, itemGuid});
}
