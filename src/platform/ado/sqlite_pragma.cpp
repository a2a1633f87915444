#include "platform/ado/sqlite_pragma.h"

namespace platform::ado {

namespace {

std::optional<std::string> ColumnText(const OdbcHandle& statement, int column) {
    // A value that fills the 4096-byte buffer, terminator included, counts as truncated and gives
    // nothing. So a cut-off value is never returned as if it were whole.
    std::string text(4096, '\0');
    SQLLEN length = 0;
    if (!Succeeded(SQLGetData(statement.get(), static_cast<SQLUSMALLINT>(column), SQL_C_CHAR,
                              text.data(), static_cast<SQLLEN>(text.size()), &length)) ||
        length == SQL_NULL_DATA || length < 0 || static_cast<std::size_t>(length) >= text.size()) {
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace

std::optional<std::string> SqlitePragmaText(const OdbcHandle& connection, const char* pragma,
                                            int column) {
    OdbcHandle statement(SQL_HANDLE_STMT, connection.get());
    if (statement.IsEmpty()) {
        return std::nullopt;
    }
    std::string text = pragma;
    if (!Succeeded(
            SQLExecDirect(statement.get(), reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS))) {
        return std::nullopt;
    }
    std::optional<std::string> found;
    if (Succeeded(SQLFetch(statement.get()))) {
        found = ColumnText(statement, column);
    }
    // The cursor is closed whether or not a row was read.
    SQLFreeStmt(statement.get(), SQL_CLOSE);
    return found;
}

std::string SqliteDatabaseFile(const OdbcHandle& connection) {
    // database_list: seq, name, file; the main database comes first.
    return SqlitePragmaText(connection, "PRAGMA database_list", 3).value_or(std::string());
}

}  // namespace platform::ado
