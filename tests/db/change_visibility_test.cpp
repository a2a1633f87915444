// Every change made through the recordset is committed when the call that made it returns: a
// second, independent connection to the SQLite file sees it at once, also right after a read
// whose rows were not all visited (as an export reads them) and after another process read the
// file. A write that meets a lock held by another connection fails after a short wait.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>

#include "db/AdoRecordset.h"
#include "db/shop_database.h"
#include "support/shop_file.h"

using testing_support::NumberFromShopFile;
using testing_support::RunOnShopFile;

namespace {

class ChangeVisibilityTest : public testing::Test {
protected:
    void SetUp() override { shop.AddRow(10, 1, 4, 101); }

    long long Seen(const std::string& query) { return NumberFromShopFile(shop.path(), query); }

    // The reads of a category export: the count, then the rows, read only as far as the count
    // says and left open.
    void ReadAsAnExport() {
        ASSERT_TRUE(
            recordset.Open("select count(*) from item_shop where item_type=? and sub_type=?",
                           shop.connection, true, {1, 4}));
        ASSERT_TRUE(
            recordset.Open("select * from item_shop where item_type=? and sub_type=? "
                           "order by sort_idx",
                           shop.connection, true, {1, 4}));
        recordset.GetFieldValue("sort_idx");
        recordset.MoveNext();
    }

    ShopDatabase shop;
    AdoRecordset recordset;
};

TEST_F(ChangeVisibilityTest, EveryKindOfChangeIsSeenByAnotherConnectionAtOnce) {
    struct Change {
        const char* statement;
        StatementParameters parameters;
        const char* check;
        long long expected;
    };
    const Change changes[] = {
        {"insert into item_shop values (?, 1, 1, 4, ?, 0, 0, 1, 100, 90, 0, 0, 0, 0, 0)",
         {60, 777},
         "select count(*) from item_shop where item_guid=777",
         1},
        {"update item_shop set batch_price=? where item_guid=?",
         {555, 101},
         "select batch_price from item_shop where item_guid=101",
         555},
        {"delete from item_shop where item_guid=?", {102}, "select count(*) from item_shop", 4},
        {"select top 0 * into item_shop0 from item_shop",
         {},
         "select count(*) from sqlite_master where name='item_shop0'",
         1},
        {"with t as (select sort_idx, row_number() over (order by sort_idx) as n from item_shop) "
         "update t set sort_idx = n",
         {},
         "select max(sort_idx) from item_shop",
         5},
        {"insert into item_shop values (9, 1, 1, 4, 888, 0, 0, 1, 100, 90, 0, 0, 0, 0, 0)",
         {},
         "select count(*) from item_shop where item_guid=888",
         1},
    };
    for (const Change& change : changes) {
        for (bool afterExport : {false, true}) {
            RunOnShopFile(shop.path(),
                          "delete from item_shop; drop table if exists item_shop0;"
                          "insert into item_shop (sort_idx, item_type, sub_type, item_guid) "
                          "values (10, 1, 4, 101), (20, 1, 4, 102), (30, 1, 4, 103), "
                          "(40, 1, 4, 104), (50, 1, 4, 105)");
            if (afterExport) {
                ReadAsAnExport();
                // Another process reads the file in between.
                Seen("select count(*) from item_shop");
            }
            recordset.Open(change.statement, shop.connection, true, change.parameters);
            EXPECT_EQ(recordset.LastStatementError(), "") << change.statement;
            EXPECT_EQ(Seen(change.check), change.expected)
                << change.statement << (afterExport ? " after an export's reads" : "");
            recordset.Close();
        }
    }
}

TEST_F(ChangeVisibilityTest, AWriteLockedByAnotherConnectionFailsAfterAShortWait) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(shop.path().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "begin immediate; update item_shop set cur_num=1", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(
        recordset.Open("delete from item_shop where item_guid=?", shop.connection, true, {101}));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_NE(recordset.LastStatementError(), "");
    // SQLite ran nothing: the failure is a refusal, not a change of unknown outcome.
    EXPECT_FALSE(recordset.LastStatementOutcomeUnknown()) << recordset.LastStatementError();
    // The wait is about 3 s; twice that, or the driver's own 100 s, would freeze the window.
    EXPECT_LT(waited, std::chrono::seconds(5)) << "the statement waits about 3 s";
    sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(Seen("select count(*) from item_shop where item_guid=101"), 1);
}

}  // namespace
