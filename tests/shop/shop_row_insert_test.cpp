/*
 * Checks that the ShopRowInsert statement fills each column named in ShopColumns from the
 * parameter at the same position, whatever order the table declares its columns in. It creates
 * item_shop with the columns reversed in an empty SQLite file opened through the program's
 * connection, inserts 101 to 115 as the fifteen parameters and reads each column back by name.
 */
#include <gtest/gtest.h>

#include "platform/automation/automation.h"
#include "platform/files/program_files.h"
#include "shop/shop_table.h"
#include "support/temp_folder.h"
#include "window/program_globals.h"

using platform::automation::TextOf;

TEST(ShopRowInsert, PutsItsFifteenParametersIntoTheColumnsInTableOrder) {
    testing_support::TempFolder folder;
    const std::string database = folder.gbk() + "/shop.db";
    // A zero-byte file counts as an empty SQLite database.
    ASSERT_TRUE(platform::WriteWholeFile(database, ""));  // an empty SQLite database
    CreateProgramGlobals();
    ASSERT_TRUE(ShopConnection->OpenSqlServerTrusted("localhost", database));
    std::string create = "CREATE TABLE item_shop (";
    // The columns in an order of their own, so that only the names can put the values right.
    for (auto column = ShopColumns.rbegin(); column != ShopColumns.rend(); ++column) {
        // Every column is INT; the last one in this reversed order closes the statement with a
        // bracket instead of a comma.
        create += std::string(*column) + (column + 1 == ShopColumns.rend() ? " INT)" : " INT,");
    }
    ShopRecordset->Open(create, *ShopConnection, true);

    StatementParameters values;
    for (int i = 0; i < 15; ++i) {
        values.emplace_back(std::to_string(101 + i));
    }
    ShopRecordset->Open(ShopRowInsert, *ShopConnection, true, values);
    // An empty error text means the insert went through; a count mismatch between placeholders and
    // the fifteen values would show up here.
    EXPECT_EQ(ShopRecordset->LastStatementError(), "");

    ASSERT_TRUE(ShopRecordset->Open("SELECT * FROM item_shop", *ShopConnection, true));
    ASSERT_EQ(ShopRecordset->RecordCount(), 1);
    // Column ShopColumns[i] must hold 101 + i, so position i in the parameters belongs to exactly
    // that column.
    for (std::size_t i = 0; i < ShopColumns.size(); ++i) {
        EXPECT_EQ(TextOf(ShopRecordset->GetFieldValue(std::string(ShopColumns[i]))),
                  std::to_string(101 + i))
            << ShopColumns[i];
    }
    ShopRecordset->Close();
    ShopConnection->Close();
    ReleaseProgramGlobals();
}
