/*
 * Pins which statements KeepsSchemaAndSession answers true for. The cases expect true for a single
 * SELECT, INSERT, UPDATE or DELETE, or a WITH leading to an UPDATE, with surrounding blanks and a
 * final semicolon allowed. They expect false for schema or session changes, EXEC, a second
 * statement, comments alone and the empty string.
 */
#include <gtest/gtest.h>

#include "platform/ado/statement_kind.h"

using platform::ado::KeepsSchemaAndSession;

namespace {

struct KindCase {
    const char* statement;
    bool keeps;
};

// Makes test output show each case as its quoted statement.
void PrintTo(const KindCase& c, std::ostream* out) {
    *out << '"' << c.statement << '"';
}

class StatementKind : public testing::TestWithParam<KindCase> {};

TEST_P(StatementKind, OnlyOnePlainDataStatementKeepsThePreparedOnes) {
    EXPECT_EQ(KeepsSchemaAndSession(QString::fromLatin1(GetParam().statement)), GetParam().keeps);
}

// "selection" is false although it starts with the letters of select, and "insert ... exec" is
// false despite its leading insert.
INSTANTIATE_TEST_SUITE_P(
    Statements, StatementKind,
    testing::Values(
        KindCase{"select * from item_shop where item_type=? and sub_type=?", true},
        KindCase{"  SELECT count(*) FROM item_shop;  ", true},
        KindCase{"insert into item_shop values (1, 2)", true},
        KindCase{"Update item_shop set hot_sell=? where sort_idx=?", true},
        KindCase{"delete from item_shop where sort_idx=?", true},
        KindCase{"WITH item_shop0 AS (SELECT sort_idx, ROW_NUMBER() OVER(ORDER BY item_guid) AS "
                 "RowNum FROM item_shop) Update item_shop0 SET sort_idx=RowNum",
                 true},
        KindCase{"selection", false},
        KindCase{"select top 0 * into item_shop0 from item_shop", false},
        KindCase{"alter table item_shop add column note int", false},
        KindCase{"drop table item_shop", false}, KindCase{"create table t (a int)", false},
        KindCase{"use [shop]", false}, KindCase{"set language us_english", false},
        KindCase{"exec sp_rename 'a', 'b'", false},
        KindCase{"insert into item_shop exec make_rows", false},
        KindCase{"delete from item_shop; drop table item_shop", false},
        KindCase{"-- shop backup", false}, KindCase{"", false}));

}  // namespace
