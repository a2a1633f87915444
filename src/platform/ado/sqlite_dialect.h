#pragma once
// The few T-SQL forms that the program sends and SQLite lacks, turned into SQLite's own.
#include <QString>

namespace platform::ado {

struct SqliteStatement {
    bool runs = true;  // false: the statement succeeds without effect
    QString text;      // what SQLite runs
};

// Statements that need no adapting come back unchanged.
SqliteStatement AdaptForSqlite(const QString& statement);

// SQL Server delivers a result column that is an expression without alias under the empty
// name; SQLite names it after its text. True for such a column of statement; baseTable is the
// table the column comes from (empty for an expression).
bool IsUnnamedSqliteColumn(const QString& statement, const QString& columnName,
                           const QString& baseTable);

}  // namespace platform::ado
