// Statements with values are prepared once per connection and run again as they are kept: a
// statement that changes the schema must not leave a kept one reading the old shape, and a
// text value may grow from one run of a kept statement to the next; texts of any length are
// read whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/AdoRecordset.h"
#include "db/shop_database.h"

using namespace platform::automation;

namespace {

TEST(StatementReuse, EveryReloadAfterAColumnIsAddedReadsTheNewColumn) {
    ShopDatabase shop;
    shop.AddRow(1, 1, 4, 100);
    const std::string category = "select * from item_shop where item_type=? and sub_type=?";
    AdoRecordset recordset;
    ASSERT_TRUE(recordset.Open(category, shop.connection, true, {1, 4}));
    EXPECT_TRUE(recordset.GetFieldValue("note").IsEmpty()) << "no such column yet";

    // As a backup import runs its lines: through a recordset, without values.
    recordset.Open("alter table item_shop add column note int", shop.connection, true);
    ASSERT_EQ(recordset.LastStatementError(), "");
    for (int reload = 1; reload <= 3; ++reload) {
        SCOPED_TRACE(reload);
        ASSERT_TRUE(recordset.Open(category, shop.connection, true, {1, 4}));
        EXPECT_EQ(recordset.LastStatementError(), "");
        EXPECT_EQ(recordset.RecordCount(), 1);
        EXPECT_TRUE(recordset.GetFieldValue("note").IsNull());
        EXPECT_EQ(TextOf(recordset.GetFieldValue("item_guid")), "100");
    }
}

TEST(StatementReuse, ATableMadeAgainInAnotherColumnOrderIsReadByName) {
    ShopDatabase shop;
    shop.Run("create table pair (a int, b int)");
    shop.Run("insert into pair values (1, 2)");
    const std::string query = "select * from pair where a>?";
    AdoRecordset recordset;
    ASSERT_TRUE(recordset.Open(query, shop.connection, true, {0}));
    EXPECT_EQ(TextOf(recordset.GetFieldValue("a")), "1");

    shop.Run("drop table pair");
    shop.Run("create table pair (b int, a int)");
    shop.Run("insert into pair (a, b) values (1, 2)");
    ASSERT_TRUE(recordset.Open(query, shop.connection, true, {0}));
    EXPECT_EQ(TextOf(recordset.GetFieldValue("a")), "1");
    EXPECT_EQ(TextOf(recordset.GetFieldValue("b")), "2");
}

TEST(StatementReuse, AKeptStatementCarriesTextsOfEveryLength) {
    ShopDatabase shop;
    AdoRecordset recordset;
    // Growing past the first buffer, past the usual declared size, and back.
    for (std::size_t length : {1, 20, 300, 5000, 9000, 20}) {
        SCOPED_TRACE(length);
        std::string text(length, 'x');
        text.front() = '<';
        text.back() = '>';
        ASSERT_TRUE(recordset.Open("select ?", shop.connection, true, {text}));
        EXPECT_EQ(TextOf(recordset.GetFieldValueAt(0)), text);
    }
}

// One result whose texts are read through one buffer: a long text before short ones, lengths
// about the first piece read, a null and an empty text each read as themselves.
TEST(StatementReuse, TextsOfEveryLengthInOneResultReadWhole) {
    ShopDatabase shop;
    shop.Run("create table notes (n int, note text)");
    const std::vector<std::size_t> lengths{300000, 3, 255, 256, 257, 0, 511, 9000, 1};
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        std::string text(lengths[i], static_cast<char>('a' + i));
        shop.Run("insert into notes values (?, ?)", {static_cast<int>(i), text});
    }
    shop.Run("insert into notes values (99, null)");
    AdoRecordset recordset;
    ASSERT_TRUE(recordset.Open("select note from notes order by n", shop.connection, true));
    ASSERT_EQ(recordset.RecordCount(), static_cast<int>(lengths.size()) + 1);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        SCOPED_TRACE(lengths[i]);
        EXPECT_EQ(TextOf(recordset.GetFieldValueAt(0)),
                  std::string(lengths[i], static_cast<char>('a' + i)));
        recordset.MoveNext();
    }
    EXPECT_TRUE(recordset.GetFieldValueAt(0).IsNull());
}

}  // namespace
