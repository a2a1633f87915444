/*
 * Exercises AdoRecordset against a fresh SQLite shop file from ShopDatabase, seeded with three
 * item_shop rows per test. Each test opens a statement through Open, often with bound parameters.
 * It then reads fields, moves the cursor or edits rows, and checks the outcome through the
 * recordset or through separate Guids/Scalar queries on the same connection. Open is true when the
 * statement yields columns to read, even with zero rows. A statement without a result gives false
 * with an empty LastStatementError, and a failing one gives false with a message. Failed reads
 * give the empty Value, whose text is "" and whose number is 0.
 */
#include <gtest/gtest.h>

#include "db/AdoRecordset.h"
#include "db/shop_database.h"
#include "support/gbk_text.h"

using namespace platform::automation;
using testing_support::Gbk;

namespace {

// Each test gets its own ShopDatabase file and an unopened recordset. SetUp inserts the rows in
// the sort_idx order 30, 10, 20, so sorting by sort_idx differs from insertion order.
class AdoRecordsetTest : public testing::Test {
protected:
    void SetUp() override {
        // The rows as (sort_idx, item_type, sub_type, item_guid) are (30,1,4,100), (10,1,4,200)
        // and (20,1,5,300); only the last has sub_type 5.
        shop.AddRow(30, 1, 4, 100);
        shop.AddRow(10, 1, 4, 200);
        shop.AddRow(20, 1, 5, 300);
    }

    // Returns all item_guid values ascending and comma-joined, "100,200,300" after SetUp. It is
    // read through its own recordset, so it shows the table independently of the cursor under
    // test.
    std::string Guids() {
        return shop.Scalar(
            "select group_concat(item_guid) from (select item_guid from item_shop "
            "order by item_guid)");
    }

    ShopDatabase shop;
    AdoRecordset recordset;
};

TEST_F(AdoRecordsetTest, CountIsReadUnderTheEmptyFieldName) {
    // The parameters are text, yet they match the int columns. The rows with guid 100 and 200
    // match, while 300 is excluded by sub_type 5, so the count is 2.
    EXPECT_TRUE(recordset.Open("select count(*) from item_shop where item_type=? and sub_type=?",
                               shop.connection, true, {"1", "4"}));
    Value count = recordset.GetFieldValue("");
    EXPECT_EQ(TextOf(count), "2");
    EXPECT_EQ(NumberOf(count), 2);
    recordset.Close();
}

TEST_F(AdoRecordsetTest, RowsAreVisitedOnceInOrder) {
    ASSERT_TRUE(recordset.Open("select * from item_shop order by sort_idx", shop.connection, true));
    ASSERT_EQ(recordset.RecordCount(), 3);
    std::string seen;
    // MoveNext runs after every read, the last one included. That final call lands on EOF and
    // still returns true, while the next call returns false.
    for (int i = 0; i < recordset.RecordCount(); ++i) {
        seen += TextOf(recordset.GetFieldValue("sort_idx")) + "/" +
                TextOf(recordset.GetFieldValue("item_guid")) + " ";
        EXPECT_TRUE(recordset.MoveNext());
    }
    EXPECT_EQ(seen, "10/200 20/300 30/100 ");
    EXPECT_TRUE(recordset.IsEof());
    EXPECT_FALSE(recordset.MoveNext());
    EXPECT_TRUE(recordset.GetFieldValue("sort_idx").IsEmpty()) << "no current row";
}

TEST_F(AdoRecordsetTest, FailedReadsGiveTheEmptyValue) {
    ASSERT_TRUE(recordset.Open("select sort_idx from item_shop", shop.connection, true));
    EXPECT_TRUE(recordset.GetFieldValue("no_such_field").IsEmpty());
    // There is only one column, so index 5 is out of range and reads as empty, while index 0 holds
    // a value.
    EXPECT_TRUE(recordset.GetFieldValueAt(5).IsEmpty());
    EXPECT_FALSE(recordset.GetFieldValueAt(0).IsEmpty());

    // A failed Open leaves the recordset closed, and the earlier result is no longer readable.
    EXPECT_FALSE(recordset.Open("select count(*) from no_table", shop.connection, true));
    EXPECT_NE(recordset.LastStatementError(), "");
    Value failed = recordset.GetFieldValue("");
    EXPECT_TRUE(failed.IsEmpty());
    EXPECT_EQ(TextOf(failed), "");
    EXPECT_EQ(NumberOf(failed), 0);
    EXPECT_FALSE(recordset.IsOpen());
    recordset.Close();
}

TEST_F(AdoRecordsetTest, StatementWithoutRowsReturnsFalseAndTakesEffect) {
    // The insert has no result set, so Open is false while the error stays empty, and Guids shows
    // the row took effect.
    EXPECT_FALSE(recordset.Open("insert into item_shop (sort_idx, item_guid) values (?, ?)",
                                shop.connection, true, {40, "400"}));
    EXPECT_EQ(recordset.LastStatementError(), "");
    recordset.Close();
    EXPECT_EQ(Guids(), "100,200,300,400");
}

// The rows a statement changed, as the driver counts them; an UPDATE or DELETE that finds no row
// says 0, and a statement that did not run -1.
TEST_F(AdoRecordsetTest, RecordsAffectedCountsTheRowsTheStatementChanged) {
    struct Case {
        const char* statement;
        StatementParameters parameters;
        std::int64_t affected;
    };
    // The cases run in turn on the same table. item_type 1 matches all three seeded rows, giving
    // 3. No row has sort_idx 99, giving 0. sort_idx 10 removes one row. The failing statement
    // gives -1.
    const Case cases[] = {
        {"update item_shop set batch_size = 2 where item_type = ?", {1}, 3},
        {"update item_shop set batch_size = 2 where sort_idx = ?", {99}, 0},
        {"delete from item_shop where sort_idx = ?", {99}, 0},
        {"delete from item_shop where sort_idx = 99", {}, 0},
        {"delete from item_shop where sort_idx = ?", {10}, 1},
        {"insert into item_shop (sort_idx, item_guid) values (?, ?)", {40, 400}, 1},
        {"update no_table set a = 1", {}, -1},
    };
    for (const Case& c : cases) {
        recordset.Open(c.statement, shop.connection, true, c.parameters);
        EXPECT_EQ(recordset.RecordsAffected(), c.affected) << c.statement;
    }
    recordset.Close();
    EXPECT_EQ(recordset.RecordsAffected(), -1) << "closed";
}

TEST_F(AdoRecordsetTest, SecondOpenReplacesTheFirstResult) {
    ASSERT_TRUE(
        recordset.Open("select item_guid from item_shop where sort_idx=10", shop.connection, true));
    // Taken while one result is open. Equality after the second Open holds only if replacing a
    // result releases everything the first held.
    int live = LiveObjectCount();
    ASSERT_TRUE(recordset.Open("select sort_idx from item_shop where item_guid=?", shop.connection,
                               true, {300}));
    EXPECT_EQ(TextOf(recordset.GetFieldValue("sort_idx")), "20");
    // The new result has only the sort_idx column, so item_guid is no longer readable.
    EXPECT_TRUE(recordset.GetFieldValue("item_guid").IsEmpty());
    EXPECT_EQ(LiveObjectCount(), live) << "the first result's objects were released";
}

TEST_F(AdoRecordsetTest, ParametersStayOneValue) {
    shop.Run("create table names (id int, name text)");
    // Quotes, a semicolon, a comment marker and Chinese text, all of which must arrive as one
    // bound value rather than as statement text.
    const std::string tricky = "a'b;c\" -- 商城'";
    EXPECT_FALSE(
        recordset.Open("insert into names values (?, ?)", shop.connection, true, {1, tricky}));
    EXPECT_EQ(recordset.LastStatementError(), "");
    ASSERT_TRUE(
        recordset.Open("select id, name from names where name=?", shop.connection, true, {tricky}));
    EXPECT_EQ(recordset.RecordCount(), 1);
    EXPECT_EQ(Gbk(TextOf(recordset.GetFieldValue("name"))), Gbk(tricky));
    // Each value is bound with its own type.
    ASSERT_TRUE(recordset.Open("select typeof(?), typeof(?), typeof(?)", shop.connection, true,
                               {"12", 12, 1.5}));
    // The string "12" stays text even though it looks like a number.
    EXPECT_EQ(TextOf(recordset.GetFieldValueAt(0)), "text");
    EXPECT_EQ(TextOf(recordset.GetFieldValueAt(1)), "integer");
    EXPECT_EQ(TextOf(recordset.GetFieldValueAt(2)), "real");
}

TEST_F(AdoRecordsetTest, ChineseInStatementTextAndColumnNames) {
    ASSERT_TRUE(
        recordset.Open("select '商城' as 名称, length('商城') as 长度", shop.connection, true));
    EXPECT_EQ(Gbk(TextOf(recordset.GetFieldValue("名称"))), Gbk("商城"));
    // length counts characters, so the two Chinese characters give 2.
    EXPECT_EQ(TextOf(recordset.GetFieldValue("长度")), "2");
    EXPECT_FALSE(recordset.Open("select * from 无此表", shop.connection, true));
    // The driver's error message keeps the Chinese table name readable.
    EXPECT_NE(recordset.LastStatementError().find("无此表"), std::string::npos)
        << testing::PrintToString(Gbk(recordset.LastStatementError()));
}

TEST_F(AdoRecordsetTest, ManyRowsOfNumbersAndNullsComeBackInOrder) {
    shop.Run("create table numbers (n int, half real, maybe int)");
    shop.Run(
        "with recursive k(n) as (select 1 union all select n + 1 from k where n < 600) "
        "insert into numbers select n, n / 2.0, case when n % 7 = 0 then null else -n end "
        "from k");
    ASSERT_TRUE(
        recordset.Open("select n, half, maybe from numbers order by n", shop.connection, true));
    ASSERT_EQ(recordset.RecordCount(), 600);
    for (int n = 1; n <= 600; ++n) {
        // Values compare with their type. Value(n) is an integer and Value(n / 2.0) a real; for
        // example n = 8 expects 8, 4.0 and -8.
        ASSERT_EQ(recordset.GetFieldValue("n"), Value(n));
        ASSERT_EQ(recordset.GetFieldValue("half"), Value(n / 2.0));
        // Every seventh n is null; for example n = 7 gives Value::Null().
        ASSERT_EQ(recordset.GetFieldValue("maybe"), n % 7 == 0 ? Value::Null() : Value(-n)) << n;
        recordset.MoveNext();
    }
    EXPECT_TRUE(recordset.IsEof());
}

TEST_F(AdoRecordsetTest, ALongTextComesBackWhole) {
    std::string text;
    // Builds at least 3,000,000 bytes. Every seventh piece, starting with piece 0 ("商城0''"), ends
    // in two quotes, which inside the SQL literal stand for one quote.
    for (int piece = 0; text.size() < 3'000'000; ++piece) {
        text += "商城" + std::to_string(piece) + (piece % 7 == 0 ? "''" : " ");
    }
    ASSERT_TRUE(recordset.Open("select '" + text + "'", shop.connection, true));
    std::string expected;
    // Collapses each '' to a single ' the way the literal is read. On a match the extra 1 plus the
    // loop's ++ skips the second quote, so "0''商" becomes "0'商".
    for (size_t at = 0; at < text.size(); ++at) {
        expected += text[at];
        at += text.compare(at, 2, "''") == 0 ? 1 : 0;
    }
    // Comparing the sizes first gives a short failure message before the full comparison of the
    // whole string.
    const std::string fetched = TextOf(recordset.GetFieldValueAt(0));
    EXPECT_EQ(fetched.size(), expected.size());
    EXPECT_TRUE(fetched == expected);
}

TEST_F(AdoRecordsetTest, MovingAsAKeysetCursor) {
    ASSERT_TRUE(
        recordset.Open("select sort_idx from item_shop order by sort_idx", shop.connection, true));
    EXPECT_FALSE(recordset.IsBof());
    // From the first row, MovePrevious succeeds and lands on BOF; one more step back fails.
    EXPECT_TRUE(recordset.MovePrevious());
    EXPECT_TRUE(recordset.IsBof());
    EXPECT_FALSE(recordset.MovePrevious());
    EXPECT_TRUE(recordset.MoveLast());
    EXPECT_EQ(TextOf(recordset.GetFieldValue("sort_idx")), "30");
    EXPECT_TRUE(recordset.Move(1, 1));  // second row, counted from the first
    EXPECT_EQ(TextOf(recordset.GetFieldValue("sort_idx")), "20");
    EXPECT_TRUE(recordset.Move(-1));
    EXPECT_EQ(TextOf(recordset.GetFieldValue("sort_idx")), "10");
    // Moving 5 from the first row runs past the last of three rows, and the move still reports
    // true with the cursor at EOF.
    EXPECT_TRUE(recordset.Move(5));
    EXPECT_TRUE(recordset.IsEof());
    EXPECT_TRUE(recordset.MoveFirst());
    EXPECT_EQ(TextOf(recordset.GetFieldValue("sort_idx")), "10");

    // A result with no rows is at BOF and EOF at once, and it has no first row to move to.
    ASSERT_TRUE(recordset.Open("select * from item_shop where 0", shop.connection, true));
    EXPECT_EQ(recordset.RecordCount(), 0);
    EXPECT_TRUE(recordset.IsBof());
    EXPECT_TRUE(recordset.IsEof());
    EXPECT_FALSE(recordset.MoveFirst());
}

TEST_F(AdoRecordsetTest, DeleteRemovesTheCurrentRowOnly) {
    // Opened by table name alone; the test then finds the rows in the order they were added: 100,
    // 200, 300.
    ASSERT_TRUE(recordset.Open("item_shop", shop.connection));
    ASSERT_TRUE(recordset.MoveNext());
    EXPECT_EQ(TextOf(recordset.GetFieldValue("item_guid")), "200");
    EXPECT_TRUE(recordset.Delete()) << LastErrorText();
    EXPECT_EQ(Guids(), "100,300");
    // The deleted row stays current but reads empty, and the next MoveNext reaches the row that
    // followed it.
    EXPECT_EQ(recordset.RecordCount(), 2);
    EXPECT_TRUE(recordset.GetFieldValue("item_guid").IsEmpty()) << "the deleted row is current";
    EXPECT_TRUE(recordset.MoveNext());
    EXPECT_EQ(TextOf(recordset.GetFieldValue("item_guid")), "300");
}

TEST_F(AdoRecordsetTest, DeleteOfIdenticalRowsRefusesToTouchBoth) {
    // Every column equals the existing row's, so Delete cannot single out one row; it refuses and
    // both rows remain.
    shop.AddRow(10, 1, 4, 200);  // a twin of the row with item_guid 200
    ASSERT_TRUE(
        recordset.Open("select * from item_shop where item_guid=200", shop.connection, true));
    EXPECT_FALSE(recordset.Delete());
    EXPECT_EQ(shop.Scalar("select count(*) from item_shop where item_guid=200"), "2");
}

TEST_F(AdoRecordsetTest, EditsAreWrittenByUpdateBatchAndDroppedByCancelBatch) {
    ASSERT_TRUE(recordset.Open("select sort_idx, item_guid from item_shop where item_guid=100",
                               shop.connection, true));
    // The edit is pending: the recordset shows 99 while the file still holds 30 until UpdateBatch.
    EXPECT_TRUE(recordset.SetFieldValue("sort_idx", 99));
    EXPECT_EQ(TextOf(recordset.GetFieldValue("sort_idx")), "99");
    EXPECT_TRUE(recordset.CancelBatch());
    EXPECT_EQ(TextOf(recordset.GetFieldValue("sort_idx")), "30");
    EXPECT_EQ(shop.Scalar("select sort_idx from item_shop where item_guid=100"), "30");

    // Index 0 is sort_idx because of the column order of the select. The count check at the end
    // shows that only one row received 77.
    EXPECT_TRUE(recordset.SetFieldValueAt(0, 77));
    EXPECT_TRUE(recordset.UpdateBatch());
    EXPECT_EQ(shop.Scalar("select sort_idx from item_shop where item_guid=100"), "77");
    EXPECT_EQ(shop.Scalar("select count(*) from item_shop where sort_idx=77"), "1");
}

TEST_F(AdoRecordsetTest, AddNewAndUpdateInsertARow) {
    ASSERT_TRUE(recordset.Open("select sort_idx, item_guid from item_shop", shop.connection, true));
    EXPECT_TRUE(recordset.AddNew());
    EXPECT_TRUE(recordset.SetFieldValue("item_guid", 500));
    EXPECT_TRUE(recordset.SetFieldValue("sort_idx", 50));
    // After Update the new row is counted and is the current row.
    EXPECT_TRUE(recordset.Update());
    EXPECT_EQ(recordset.RecordCount(), 4);
    EXPECT_EQ(TextOf(recordset.GetFieldValue("item_guid")), "500");
    EXPECT_TRUE(recordset.AddNew());
    EXPECT_TRUE(recordset.SetFieldValue("item_guid", 600));
    // CancelUpdate drops the second pending row, so Guids has 500 but no 600.
    EXPECT_TRUE(recordset.CancelUpdate());
    EXPECT_EQ(Guids(), "100,200,300,500");
}

TEST_F(AdoRecordsetTest, ResultOfAnExpressionCannotBeEdited) {
    ASSERT_TRUE(recordset.Open("select count(*) from item_shop", shop.connection, true));
    // The count(*) column comes from no table column, so the change is accepted but Update cannot
    // write it.
    EXPECT_TRUE(recordset.SetFieldValue("", 5));  // held as a pending change
    EXPECT_FALSE(recordset.Update());
    EXPECT_TRUE(recordset.CancelUpdate());
}

TEST_F(AdoRecordsetTest, EmptyInstanceReportsFalseAndCloseIsHarmless) {
    // Never opened: Close may be repeated, and IsEof is false here, unlike an opened result with
    // no rows.
    AdoRecordset fresh;
    fresh.Close();
    fresh.Close();
    EXPECT_FALSE(fresh.IsOpen());
    EXPECT_EQ(fresh.RecordCount(), 0);
    EXPECT_FALSE(fresh.MoveNext());
    EXPECT_FALSE(fresh.IsEof());
    EXPECT_TRUE(fresh.GetFieldValue("").IsEmpty());
}

TEST_F(AdoRecordsetTest, ClosedConnectionFailsTheStatement) {
    // The connection is closed before Open, so the statement fails with a message.
    shop.connection.Close();
    EXPECT_FALSE(recordset.Open("select 1", shop.connection, true));
    EXPECT_NE(recordset.LastStatementError(), "");
}

TEST(AdoRecordsetLifetime, ReleasesItsObjectsBeforeComEnds) {
    // Baselines, because both counters are read across the whole test run.
    int faults = ObjectsReleasedWithoutCom();
    int live = LiveObjectCount();
    // Created outside the database's scope so that the recordset outlives the ShopDatabase and its
    // connection.
    auto recordset = std::make_unique<AdoRecordset>();
    {
        ShopDatabase shop;
        shop.AddRow(1, 1, 4, 100);
        ASSERT_TRUE(recordset->Open("select * from item_shop", shop.connection, true));
    }
    // The connection's wrapper is gone; the open result still holds its objects.
    EXPECT_EQ(ComInitializeCount(), 1);
    // While the recordset is open, its objects stay live and keep the initialization count at 1;
    // the reset then brings both back to the baseline.
    EXPECT_GT(LiveObjectCount(), live);
    recordset.reset();
    EXPECT_EQ(ComInitializeCount(), 0);
    EXPECT_EQ(LiveObjectCount(), live);
    EXPECT_EQ(ObjectsReleasedWithoutCom(), faults);
}

}  // namespace
