/*
 * AdaptForSqlite rewrites statements written for SQL Server into ones SQLite runs, reporting runs
 * false with empty text when there is nothing to execute. The first suite pins those rewrites as
 * text; the second pins the names under which result columns are found. The remaining tests run
 * statements on a ShopDatabase through AdoRecordset, where Open returns false for a statement
 * without a result and LastStatementError stays empty when it succeeded.
 */
#include <gtest/gtest.h>

#include "db/shop_database.h"
#include "platform/ado/sqlite_dialect.h"

using namespace platform::ado;
using platform::automation::TextOf;

namespace {

// Updates through a common table expression; the "renumber" case expects it rewritten as an UPDATE
// from a numbered subquery joined on rowid.
const char* kRenumber =
    "WITH item_shop0 AS ( SELECT sort_idx, ROW_NUMBER() OVER(ORDER BY item_type,sub_type,"
    "item_guid ASC) AS RowNum FROM item_shop) Update item_shop0 SET sort_idx=RowNum";

// runs false with empty text means nothing is handed to SQLite.
struct AdaptCase {
    const char* name;
    QString statement;
    bool runs;
    QString text;
};

class SqliteDialect : public testing::TestWithParam<AdaptCase> {};

TEST_P(SqliteDialect, AdaptsTheFormsSqliteLacks) {
    const auto& c = GetParam();
    SqliteStatement adapted = AdaptForSqlite(c.statement);
    EXPECT_EQ(adapted.runs, c.runs);
    EXPECT_EQ(adapted.text.toStdString(), c.text.toStdString());
}

// Empty or blank text, comments alone, USE (bracketed with "]]" for "]", or bare with a semicolon)
// and an unclosed block comment give nothing to run. "top 0 ... into" becomes CREATE TABLE ... AS
// SELECT ... WHERE 0, copying the columns but no rows. Everything else passes unchanged, comments
// included; a zero character ends what SQLite reads, and an ideographic space counts as text, not
// blank.
INSTANTIATE_TEST_SUITE_P(
    Statements, SqliteDialect,
    testing::Values(
        AdaptCase{"empty", "", false, ""}, AdaptCase{"blank", " \r\n\t", false, ""},
        AdaptCase{"lineComments", "-- shop backup\r\n-- 2024", false, ""},
        AdaptCase{"blockComment", "/* a\n b */ ", false, ""},
        AdaptCase{"useBracketed", "use [game]]db]", false, ""},
        AdaptCase{"useBare", "USE shop;", false, ""},
        AdaptCase{"topZeroInto", "select top 0 * into item_shop0 from item_shop", true,
                  "CREATE TABLE item_shop0 AS SELECT * FROM item_shop WHERE 0"},
        AdaptCase{"renumber", kRenumber, true,
                  "UPDATE item_shop SET sort_idx = numbered.RowNum FROM (SELECT rowid AS "
                  "numbered_rowid, ROW_NUMBER() OVER (ORDER BY item_type,sub_type,item_guid "
                  "ASC) AS RowNum FROM item_shop) AS numbered WHERE item_shop.rowid = "
                  "numbered.numbered_rowid"},
        AdaptCase{"commentThenStatement", "-- x\ndelete from item_shop", true,
                  "-- x\ndelete from item_shop"},
        AdaptCase{"unclosedBlockComment", "/* a */ -- b\n/* c", false, ""},
        // A statement between comments runs, whatever the comments around it.
        AdaptCase{"statementBetweenEmptyBlockComments",
                  "/**/DELETE FROM item_shop WHERE item_guid = 5002/**/", true,
                  "/**/DELETE FROM item_shop WHERE item_guid = 5002/**/"},
        AdaptCase{"statementBetweenBlockComments", "/* a */ DELETE FROM item_shop /* b */", true,
                  "/* a */ DELETE FROM item_shop /* b */"},
        AdaptCase{"commentMarksInsideAString", "'/*' -- */", true, "'/*' -- */"},
        // SQLite reads "/*" with nothing after it as two tokens, and stops at a zero character.
        AdaptCase{"blockCommentMarkAtTheEnd", "/* a */ /*", true, "/* a */ /*"},
        AdaptCase{"textAfterAZeroCharacter", QString("-- a\n") + QChar(0) + "delete", false, ""},
        AdaptCase{"statementAfterALineComment", "-- a */\nselect 1 /* b */", true,
                  "-- a */\nselect 1 /* b */"},
        AdaptCase{"ideographicSpaceIsNoBlank", QString(QChar(0x3000)), true,
                  QString(QChar(0x3000))},
        AdaptCase{"useInsideAStatement", "select * from users", true, "select * from users"},
        AdaptCase{"ordinaryInsert", "insert into item_shop values(1,2)", true,
                  "insert into item_shop values(1,2)"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ColumnCase {
    const char* name;
    std::string query;
    std::string column;  // the name under which the first column is delivered
};

class ResultColumnNames : public testing::TestWithParam<ColumnCase> {};

TEST_P(ResultColumnNames, ExpressionWithoutAliasHasTheEmptyName) {
    ShopDatabase shop;
    shop.AddRow(1, 1, 4, 100);
    AdoRecordset recordset;
    ASSERT_TRUE(recordset.Open(GetParam().query, shop.connection, true));
    // The first column must be found under the expected name; for named columns the empty name
    // must then find nothing.
    EXPECT_FALSE(recordset.GetFieldValue(GetParam().column).IsEmpty()) << GetParam().query;
    if (!GetParam().column.empty()) {
        EXPECT_TRUE(recordset.GetFieldValue("").IsEmpty()) << GetParam().query;
    }
}

// Unaliased expressions such as count, arithmetic or a literal are found under the empty name; a
// column keeps its own name, and an alias wins with or without AS, its brackets removed.
INSTANTIATE_TEST_SUITE_P(
    Queries, ResultColumnNames,
    testing::Values(
        ColumnCase{"count", "select count(*) from item_shop", ""},
        ColumnCase{"arithmetic", "select sort_idx+1 from item_shop", ""},
        ColumnCase{"literal", "select 1.5", ""},
        ColumnCase{"column", "select item_guid from item_shop", "item_guid"},
        ColumnCase{"aliasedColumn", "select item_guid as g from item_shop", "g"},
        ColumnCase{"alias", "select count(*) as n from item_shop", "n"},
        ColumnCase{"aliasWithoutAs", "select max(item_guid) top_guid from item_shop", "top_guid"},
        ColumnCase{"bracketedAlias", "select count(*) as [rows here] from item_shop", "rows here"}),
    [](const auto& info) { return std::string(info.param.name); });

class Renumbering : public testing::Test {
protected:
    // sort_idx in the order of (item_type, sub_type, item_guid).
    std::string Order() {
        return shop.Scalar(
            "select group_concat(sort_idx || ':' || item_guid, ' ') from (select * from "
            "item_shop order by item_type, sub_type, item_guid)");
    }
    // Runs the two statements in order: the scratch-table creation, whose outcome is not checked,
    // then the renumbering, which yields no result, so Open returns false, and must leave no
    // error.
    void Renumber() {
        AdoRecordset recordset;
        recordset.Open("select top 0 * into item_shop0 from item_shop", shop.connection, true);
        EXPECT_FALSE(recordset.Open(kRenumber, shop.connection, true));
        EXPECT_EQ(recordset.LastStatementError(), "");
    }

    ShopDatabase shop;
};

TEST_F(Renumbering, GivesOneToNInCategoryAndItemOrder) {
    shop.AddRow(7, 11, 12, 5);
    shop.AddRow(7, 1, 5, 9);
    shop.AddRow(900001, 1, 4, 300);
    shop.AddRow(2, 1, 4, 100);
    shop.AddRow(2, 1, 5, 1);
    Renumber();
    // Rows sort by (item_type, sub_type, item_guid) as (1,4,100), (1,4,300), (1,5,1), (1,5,9),
    // (11,12,5) and get 1 to 5, whatever their old sort_idx, 900001 and the two 2s and 7s
    // included.
    EXPECT_EQ(Order(), "1:100 2:300 3:1 4:9 5:5");
    EXPECT_EQ(shop.Scalar("select count(*) from item_shop0"), "0");
    // The scratch table is created with item_shop's columns, 15 here, and stays empty.
    EXPECT_EQ(shop.Scalar("select count(*) from pragma_table_info('item_shop0')"), "15");

    // Later runs: the scratch table exists, its creation fails, and the numbering still runs.
    shop.AddRow(0, 1, 4, 50);
    Renumber();
    // The added row with guid 50 sorts before guid 100 in the same (1,4) group, so it takes 1 and
    // the others move up by one.
    EXPECT_EQ(Order(), "1:50 2:100 3:300 4:1 5:9 6:5");
    EXPECT_EQ(shop.Scalar("select count(*) from item_shop0"), "0");
}

TEST_F(Renumbering, EmptyTableStaysEmpty) {
    Renumber();
    EXPECT_EQ(shop.Scalar("select count(*) from item_shop"), "0");
}

// The comment-wrapped statements must also act on the data, not only survive as adapted text.
TEST(SqliteStatementsBetweenComments, Run) {
    ShopDatabase shop;
    shop.AddRow(1, 1, 1, 5002);
    shop.AddRow(2, 1, 1, 5003);
    AdoRecordset recordset;
    recordset.Open("/**/DELETE FROM item_shop WHERE item_guid = 5002/**/", shop.connection, true);
    EXPECT_EQ(shop.Scalar("select count(*) from item_shop where item_guid = 5002"), "0");
    recordset.Open("/* a */ DELETE FROM item_shop /* b */", shop.connection, true);
    EXPECT_EQ(shop.Scalar("select count(*) from item_shop"), "0");
}

TEST(SqliteNoEffectStatements, SucceedWithoutResult) {
    ShopDatabase shop;
    // USE, a lone comment and the empty statement each succeed: no result and no error.
    for (const char* statement : {"use [shop]", "-- preamble", ""}) {
        AdoRecordset recordset;
        EXPECT_FALSE(recordset.Open(statement, shop.connection, true));
        EXPECT_EQ(recordset.LastStatementError(), "") << statement;
    }
}

}  // namespace
