#pragma once
// The floor of every benchmark: the bare ODBC C API on a connection of its own, running the
// statements that the editor's path sends, in the form its SQLite driver receives them.
#include <sql.h>
#include <sqlext.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace bench_support {

// What the driver manager receives for an editor's statement (GBK) on SQLite: the dialect
// adapter's form as UTF-8; empty when the adapter answers the statement without running it.
std::string SqliteForm(std::string_view statement);

class BareOdbc {
public:
    // Connects with the string that the editor's ADO layer hands the driver manager for the
    // program's connection string (GBK); throws when that fails.
    explicit BareOdbc(const std::string& connectionString);
    ~BareOdbc();
    BareOdbc(const BareOdbc&) = delete;
    BareOdbc& operator=(const BareOdbc&) = delete;

    // One statement prepared once and executed as often as wanted with integer values for its
    // "?" marks (bound as 32-bit integers when they fit, as the editor binds them); its result
    // rows are fetched with the wanted columns bound as text.
    class Statement {
    public:
        Statement(BareOdbc& connection, std::string_view statement);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        // Executes with values; false when the driver rejects it. Any earlier result is closed.
        bool Execute(std::initializer_list<long long> values = {});
        // Fetches every row of the result, reading the columns numbered (from 1) as text; the
        // number of rows. Closes the result.
        long ReadRows(std::initializer_list<int> columns);
        // Fetches every row of the result, reading the column numbered (from 1) whole as text
        // into one buffer that grows as needed; the bytes read. Closes the result.
        long long ReadTexts(int column);
        // The first column of the result's first row as a number (0 without rows). Closes the
        // result.
        long long ReadNumber();

    private:
        SQLHSTMT handle_ = SQL_NULL_HSTMT;
        struct Value {
            std::int32_t small = 0;
            long long large = 0;
        };
        Value values_[16];
    };

    // Executes statement once, without values, and closes its result; false when rejected. The
    // empty statement (one that the dialect adapter answers itself) runs nothing.
    bool Run(std::string_view statement);

private:
    SQLHENV environment_ = SQL_NULL_HENV;
    SQLHDBC connection_ = SQL_NULL_HDBC;
};

}  // namespace bench_support
