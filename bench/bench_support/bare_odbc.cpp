/*
 * Wraps the bare ODBC C API. The constructor allocates an environment, sets ODBC 3 behaviour,
 * allocates a connection and connects without a prompt, and the destructor undoes those steps in
 * reverse. Run executes one-off statements on a handle made and freed per call. Statement prepares
 * once and is executed repeatedly with integers bound from its own values_ array; one of the Read
 * methods then drains its result and closes the cursor. Setup steps go through Require, so their
 * failures throw std::runtime_error, while failed executions only return false.
 */
#include "bench_support/bare_odbc.h"

#include <array>
#include <cstring>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/ado/connection_string.h"
#include "platform/ado/sqlite_dialect.h"
#include "platform/text/gbk.h"

namespace bench_support {

namespace {

// SQL_SUCCEEDED accepts SQL_SUCCESS and SQL_SUCCESS_WITH_INFO; any other code throws, with what in
// the message.
void Require(SQLRETURN result, const char* what) {
    if (!SQL_SUCCEEDED(result)) {
        throw std::runtime_error(std::string("bare ODBC: ") + what);
    }
}

// The API takes a non-const SQLCHAR pointer; the cast only changes the type, and text must live
// until the call returns.
SQLCHAR* Chars(const std::string& text) {
    return reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str()));
}

}  // namespace

std::string SqliteForm(std::string_view statement) {
    const platform::ado::SqliteStatement adapted =
        platform::ado::AdaptForSqlite(platform::FromGbk(statement));
    // An adapted statement that does not run becomes the empty string, which Run treats as nothing
    // to execute.
    return adapted.runs ? adapted.text.toStdString() : std::string();
}

BareOdbc::BareOdbc(const std::string& connectionString) {
    const std::string forDriver =
        platform::ado::ForServingDriver(connectionString).text.toStdString();
    Require(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment_), "environment");
    // ODBC needs the version attribute on the environment before a connection handle can be
    // allocated from it, so this order is fixed.
    Require(SQLSetEnvAttr(environment_, SQL_ATTR_ODBC_VERSION,
                          reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
            "ODBC version");
    Require(SQLAllocHandle(SQL_HANDLE_DBC, environment_, &connection_), "connection");
    Require(SQLDriverConnect(connection_, nullptr, Chars(forDriver), SQL_NTS, nullptr, 0, nullptr,
                             SQL_DRIVER_NOPROMPT),
            "connect");
}

BareOdbc::~BareOdbc() {
    SQLDisconnect(connection_);
    SQLFreeHandle(SQL_HANDLE_DBC, connection_);
    SQLFreeHandle(SQL_HANDLE_ENV, environment_);
}

bool BareOdbc::Run(std::string_view statement) {
    if (statement.empty()) {
        return true;
    }
    SQLHSTMT handle = SQL_NULL_HSTMT;
    // A fresh handle per call, freed right after, so no prepared state or open result survives;
    // only the allocation throws, while a rejected statement returns false.
    Require(SQLAllocHandle(SQL_HANDLE_STMT, connection_, &handle), "statement");
    // Copied because a string_view need not end in a terminator, and SQL_NTS reads up to one.
    const std::string text(statement);
    const bool ran = SQL_SUCCEEDED(SQLExecDirect(handle, Chars(text), SQL_NTS));
    SQLFreeHandle(SQL_HANDLE_STMT, handle);
    return ran;
}

BareOdbc::Statement::Statement(BareOdbc& connection, std::string_view statement) {
    Require(SQLAllocHandle(SQL_HANDLE_STMT, connection.connection_, &handle_), "statement");
    const std::string text(statement);
    Require(SQLPrepare(handle_, Chars(text), SQL_NTS), "prepare");
}

BareOdbc::Statement::~Statement() {
    SQLFreeHandle(SQL_HANDLE_STMT, handle_);
}

bool BareOdbc::Statement::Execute(std::initializer_list<long long> values) {
    // Closes any cursor left by an earlier execution, since executing over an open cursor is an
    // invalid cursor state.
    SQLFreeStmt(handle_, SQL_CLOSE);
    // values_ holds 16 slots; more values throw before anything is bound.
    if (values.size() > std::size(values_)) {
        throw std::runtime_error("bare ODBC: too many values");
    }
    SQLUSMALLINT number = 0;
    for (const long long value : values) {
        Value& bound = values_[number];
        bound.small = static_cast<std::int32_t>(value);
        bound.large = value;
        // A value fits when truncating it to 32 bits gives it back: 100000 binds as SQL_INTEGER,
        // 5000000000 as SQL_BIGINT. Either buffer lies in values_, so it stays valid until
        // SQLExecute reads it.
        const bool fits = bound.small == value;
        Require(SQLBindParameter(
                    handle_, number + 1, SQL_PARAM_INPUT, fits ? SQL_C_SLONG : SQL_C_SBIGINT,
                    fits ? SQL_INTEGER : SQL_BIGINT, 0, 0,
                    fits ? static_cast<SQLPOINTER>(&bound.small) : &bound.large, 0, nullptr),
                "bind a value");
        ++number;
    }
    return SQL_SUCCEEDED(SQLExecute(handle_));
}

long BareOdbc::Statement::ReadRows(std::initializer_list<int> columns) {
    struct Cell {
        // Texts longer than 31 bytes are truncated; the fetch then reports success with info,
        // which still counts as a row.
        std::array<char, 32> text;
        SQLLEN length;
    };
    std::vector<Cell> cells(columns.size());
    std::size_t bound = 0;
    for (const int column : columns) {
        Cell& cell = cells[bound++];
        Require(SQLBindCol(handle_, static_cast<SQLUSMALLINT>(column), SQL_C_CHAR, cell.text.data(),
                           cell.text.size(), &cell.length),
                "bind a column");
    }
    long rows = 0;
    while (SQL_SUCCEEDED(SQLFetch(handle_))) {
        ++rows;
    }
    // Unbinding matters because cells is local, and a later fetch would otherwise write into freed
    // memory.
    SQLFreeStmt(handle_, SQL_CLOSE);
    SQLFreeStmt(handle_, SQL_UNBIND);
    return rows;
}

long long BareOdbc::Statement::ReadTexts(int column) {
    // The first piece in a small room (the SQLite driver pads the room it is given with zeros),
    // the rest of a longer text in one more read.
    constexpr std::size_t kFirstPiece = 256;
    std::size_t capacity = kFirstPiece;
    auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
    const auto number = static_cast<SQLUSMALLINT>(column);
    long long bytes = 0;
    while (SQL_SUCCEEDED(SQLFetch(handle_))) {
        SQLLEN length = 0;
        // length receives the whole text's size, or SQL_NULL_DATA for NULL, which adds nothing to
        // bytes.
        SQLGetData(handle_, number, SQL_C_CHAR, buffer.get(), kFirstPiece, &length);
        // A length of 256 or more means only 255 bytes and a terminator arrived. For length 1000
        // the buffer grows to 1001 and keeps those 255 bytes. The second read then fills from
        // offset 255 with 746 bytes: the remaining 745 and a terminator.
        if (length >= static_cast<SQLLEN>(kFirstPiece)) {
            const std::size_t needed = static_cast<std::size_t>(length) + 1;
            // The buffer only grows and is reused for later rows.
            if (needed > capacity) {
                auto larger = std::make_unique_for_overwrite<char[]>(needed);
                std::memcpy(larger.get(), buffer.get(), kFirstPiece - 1);
                buffer = std::move(larger);
                capacity = needed;
            }
            SQLGetData(handle_, number, SQL_C_CHAR, buffer.get() + kFirstPiece - 1,
                       static_cast<SQLLEN>(needed - kFirstPiece + 1), nullptr);
        }
        bytes += length > 0 ? length : 0;
    }
    SQLFreeStmt(handle_, SQL_CLOSE);
    return bytes;
}

long long BareOdbc::Statement::ReadNumber() {
    SQLBIGINT number = 0;
    SQLLEN length = 0;
    // Only the first row is fetched, and SQL_CLOSE discards the rest; number stays 0 without a
    // row.
    if (SQL_SUCCEEDED(SQLFetch(handle_))) {
        SQLGetData(handle_, 1, SQL_C_SBIGINT, &number, sizeof number, &length);
    }
    SQLFreeStmt(handle_, SQL_CLOSE);
    return number;
}

}  // namespace bench_support
