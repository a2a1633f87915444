#include "platform/ado/result_fetch.h"

#include <cstring>
#include <memory>
#include <string_view>

#include "platform/ado/numeric_text.h"
#include "platform/automation/dispatch.h"

namespace platform::ado {

using automation::Value;

namespace {

constexpr const char* kReadFailed = "The result could not be read.";
constexpr const char* kValueTooLong =
    "The result could not be read: a column declared as a number holds a long text.";

struct ColumnShape {
    QString name;
    QString baseTable;
    SQLSMALLINT type = SQL_VARCHAR;
};

// Qt 6.4's ODBC layer handed over names with the NULs of its buffer behind them; the C API
// gives lengths, which is all that is kept.
QString TextAttribute(const OdbcHandle& statement, SQLUSMALLINT column, SQLUSMALLINT field,
                      bool wide) {
    SQLSMALLINT length = 0;
    if (wide) {
        std::u16string buffer(256, u'\0');
        SQLColAttributeW(statement.get(), column, field, buffer.data(),
                         static_cast<SQLSMALLINT>(buffer.size() * sizeof(char16_t)), &length,
                         nullptr);
        buffer.resize(std::min<std::size_t>(length / sizeof(char16_t), buffer.size() - 1));
        return QString::fromStdU16String(buffer).section(QChar(0), 0, 0);
    }
    std::string buffer(512, '\0');
    SQLColAttribute(statement.get(), column, field, buffer.data(),
                    static_cast<SQLSMALLINT>(buffer.size()), &length, nullptr);
    buffer.resize(std::min<std::size_t>(length, buffer.size() - 1));
    return QString::fromStdString(buffer).section(QChar(0), 0, 0);
}

// The column's name at any length (SQLite names an expression after its text).
ColumnShape Describe(const OdbcHandle& statement, SQLUSMALLINT column, bool wide) {
    ColumnShape shape;
    SQLSMALLINT nameLength = 0;
    SQLULEN size = 0;
    SQLSMALLINT digits = 0;
    SQLSMALLINT nullable = 0;
    for (std::size_t capacity = 256;; capacity = static_cast<std::size_t>(nameLength) + 1) {
        SQLRETURN result = SQL_ERROR;
        if (wide) {
            std::u16string name(capacity, u'\0');
            result =
                SQLDescribeColW(statement.get(), column, reinterpret_cast<SQLWCHAR*>(name.data()),
                                static_cast<SQLSMALLINT>(capacity), &nameLength, &shape.type, &size,
                                &digits, &nullable);
            name.resize(std::min<std::size_t>(nameLength, capacity - 1));
            shape.name = QString::fromStdU16String(name);
        } else {
            std::string name(capacity, '\0');
            result =
                SQLDescribeCol(statement.get(), column, reinterpret_cast<SQLCHAR*>(name.data()),
                               static_cast<SQLSMALLINT>(capacity), &nameLength, &shape.type, &size,
                               &digits, &nullable);
            name.resize(std::min<std::size_t>(nameLength, capacity - 1));
            shape.name = QString::fromStdString(name);
        }
        Check(result, statement, wide, kReadFailed);
        if (static_cast<std::size_t>(nameLength) < capacity || capacity >= 0x7FFF) {
            break;
        }
    }
    shape.name = shape.name.section(QChar(0), 0, 0);
    shape.baseTable = TextAttribute(statement, column, SQL_DESC_BASE_TABLE_NAME, wide);
    return shape;
}

ResultColumn::Storage StorageOf(SQLSMALLINT type) {
    switch (type) {
        case SQL_BIT:
        case SQL_TINYINT:
        case SQL_SMALLINT:
        case SQL_INTEGER:
        case SQL_BIGINT:
            return ResultColumn::Storage::Integers;
        case SQL_DECIMAL:
        case SQL_NUMERIC:
        case SQL_REAL:
        case SQL_FLOAT:
        case SQL_DOUBLE:
            return ResultColumn::Storage::Numbers;
        case SQL_BINARY:
        case SQL_VARBINARY:
        case SQL_LONGVARBINARY:
        case SQL_TYPE_DATE:
        case SQL_TYPE_TIME:
        case SQL_TYPE_TIMESTAMP:
        case SQL_DATE:
        case SQL_TIME:
        case SQL_TIMESTAMP:
            return ResultColumn::Storage::Values;
        default:
            return ResultColumn::Storage::Texts;
    }
}

// The first piece of a text or binary value is read with this room whatever the buffer holds:
// the SQLite driver pads the room it is given with zeros, so offering a long text's room to
// every later value would cost each of them that length.
constexpr std::size_t kFirstPiece = 256;

// Reads one column of the current row, whatever its length, in time proportional to it: a
// first read of a small piece gives the length, one more read the rest, into a buffer that is
// kept from value to value and never cleared. Texts come as UTF-8; false for null.
class ValueReader {
public:
    ValueReader(const OdbcHandle& statement, bool wide) : statement_(statement), wide_(wide) {}

    bool Text(SQLUSMALLINT column, std::string_view& utf8) {
        if (!wide_) {
            return Bytes(column, SQL_C_CHAR, 1, utf8);
        }
        std::string_view units;
        if (!Bytes(column, SQL_C_WCHAR, sizeof(char16_t), units)) {
            return false;
        }
        utf8_ = QString(reinterpret_cast<const QChar*>(units.data()),
                        static_cast<qsizetype>(units.size() / sizeof(char16_t)))
                    .toStdString();
        utf8 = utf8_;
        return true;
    }

    bool Binary(SQLUSMALLINT column, std::string_view& bytes) {
        return Bytes(column, SQL_C_BINARY, 0, bytes);
    }

    template <class T>
    bool Fixed(SQLUSMALLINT column, SQLSMALLINT cType, T& value) {
        SQLLEN indicator = 0;
        SQLRETURN result =
            SQLGetData(statement_.get(), column, cType, &value, sizeof value, &indicator);
        Check(result, statement_, wide_, kReadFailed);
        return indicator != SQL_NULL_DATA;
    }

private:
    // terminator: the bytes of the NUL the driver writes after a text's piece.
    bool Bytes(SQLUSMALLINT column, SQLSMALLINT cType, std::size_t terminator,
               std::string_view& out) {
        std::size_t have = 0;
        std::size_t room = kFirstPiece;
        Reserve(room, have);
        for (;;) {
            SQLLEN indicator = 0;
            SQLRETURN result = SQLGetData(statement_.get(), column, cType, buffer_.get() + have,
                                          static_cast<SQLLEN>(room), &indicator);
            if (result == SQL_NO_DATA) {
                break;
            }
            Check(result, statement_, wide_, kReadFailed);
            if (indicator == SQL_NULL_DATA) {
                return false;
            }
            if (indicator != SQL_NO_TOTAL &&
                static_cast<std::size_t>(indicator) + terminator <= room) {
                have += static_cast<std::size_t>(indicator);
                break;
            }
            have += room - terminator;
            // The rest at once when its length is known, or as much again as read when not.
            room = (indicator == SQL_NO_TOTAL
                        ? have
                        : static_cast<std::size_t>(indicator) - (room - terminator)) +
                   terminator;
            Reserve(have + room, have);
        }
        out = std::string_view(buffer_.get(), have);
        return true;
    }

    // At least size bytes of buffer, the first kept of them unchanged.
    void Reserve(std::size_t size, std::size_t kept) {
        if (size <= capacity_) {
            return;
        }
        auto larger = std::make_unique_for_overwrite<char[]>(size);
        if (kept > 0) {
            std::memcpy(larger.get(), buffer_.get(), kept);
        }
        buffer_ = std::move(larger);
        capacity_ = size;
    }

    const OdbcHandle& statement_;
    bool wide_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::string utf8_;
};

Value DateValue(const SQL_TIMESTAMP_STRUCT& moment) {
    return automation::DateTime{moment.year,
                                moment.month,
                                moment.day,
                                moment.hour,
                                moment.minute,
                                moment.second,
                                static_cast<int>(moment.fraction / 1000000)};
}

void ReadValue(ValueReader& reader, SQLUSMALLINT column, SQLSMALLINT type, NumberReading numbers,
               ResultColumn& into) {
    std::string_view text;
    const ResultColumn::Storage declared = StorageOf(type);
    switch (declared) {
        case ResultColumn::Storage::Integers:
        case ResultColumn::Storage::Numbers:
            if (numbers == NumberReading::AsText) {
                reader.Text(column, text) ? into.AppendOfAnyKind(NumberFromText(text, declared))
                                          : into.AppendNull();
                return;
            }
            break;
        case ResultColumn::Storage::Texts:
            reader.Text(column, text) ? into.AppendUtf8(text) : into.AppendNull();
            return;
        case ResultColumn::Storage::Values:
            break;
    }
    if (declared == ResultColumn::Storage::Integers) {
        std::int64_t value = 0;
        reader.Fixed(column, SQL_C_SBIGINT, value) ? into.AppendInteger(value) : into.AppendNull();
        return;
    }
    if (declared == ResultColumn::Storage::Numbers) {
        double value = 0;
        reader.Fixed(column, SQL_C_DOUBLE, value) ? into.AppendNumber(value) : into.AppendNull();
        return;
    }
    if (type == SQL_BINARY || type == SQL_VARBINARY || type == SQL_LONGVARBINARY) {
        into.AppendValue(reader.Binary(column, text) ? Value(std::string(text)) : Value::Null());
        return;
    }
    SQL_TIMESTAMP_STRUCT moment{};
    moment.year = 1899;
    moment.month = 12;
    moment.day = 30;
    into.AppendValue(reader.Fixed(column, SQL_C_TYPE_TIMESTAMP, moment) ? DateValue(moment)
                                                                        : Value::Null());
}

void FetchRowByRow(const OdbcHandle& statement, bool wide, const std::vector<SQLSMALLINT>& types,
                   NumberReading numbers, std::vector<ResultColumn>& columns) {
    ValueReader reader(statement, wide);
    for (;;) {
        SQLRETURN fetched = SQLFetch(statement.get());
        if (fetched == SQL_NO_DATA) {
            break;
        }
        Check(fetched, statement, wide, kReadFailed);
        for (std::size_t column = 0; column < columns.size(); ++column) {
            ReadValue(reader, static_cast<SQLUSMALLINT>(column + 1), types[column], numbers,
                      columns[column]);
        }
    }
}

// Column arrays bound for a block of rows, and the statement set back to single rows with no
// bound columns when it goes.
class RowBlock {
public:
    static constexpr SQLULEN kRows = 256;

    explicit RowBlock(const OdbcHandle& statement) : statement_(statement) {}
    ~RowBlock() {
        SQLFreeStmt(statement_.get(), SQL_UNBIND);
        SQLSetStmtAttr(statement_.get(), SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(1),
                       0);
        SQLSetStmtAttr(statement_.get(), SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
        SQLSetStmtAttr(statement_.get(), SQL_ATTR_ROW_STATUS_PTR, nullptr, 0);
    }
    RowBlock(const RowBlock&) = delete;
    RowBlock& operator=(const RowBlock&) = delete;

    bool Start() {
        return Succeeded(SQLSetStmtAttr(statement_.get(), SQL_ATTR_ROW_ARRAY_SIZE,
                                        reinterpret_cast<SQLPOINTER>(kRows), 0)) &&
               Succeeded(
                   SQLSetStmtAttr(statement_.get(), SQL_ATTR_ROWS_FETCHED_PTR, &fetched_, 0)) &&
               Succeeded(
                   SQLSetStmtAttr(statement_.get(), SQL_ATTR_ROW_STATUS_PTR, statuses_.data(), 0));
    }
    // Binds the column's array: whole numbers, other numbers, or the texts of numbers.
    bool Bind(SQLUSMALLINT column, ResultColumn::Storage declared, NumberReading numbers) {
        Arrays& arrays = arrays_.emplace_back();
        arrays.declared = declared;
        arrays.asText = numbers == NumberReading::AsText;
        arrays.indicators.resize(kRows);
        if (arrays.asText) {
            arrays.texts.resize(kRows * kTextRoom);
            return Succeeded(SQLBindCol(statement_.get(), column, SQL_C_CHAR, arrays.texts.data(),
                                        kTextRoom, arrays.indicators.data()));
        }
        const bool integers = declared == ResultColumn::Storage::Integers;
        SQLPOINTER data = nullptr;
        if (integers) {
            arrays.wholes.resize(kRows);
            data = arrays.wholes.data();
        } else {
            arrays.numbers.resize(kRows);
            data = arrays.numbers.data();
        }
        return Succeeded(SQLBindCol(statement_.get(), column,
                                    integers ? SQL_C_SBIGINT : SQL_C_DOUBLE, data, 8,
                                    arrays.indicators.data()));
    }
    // Appends the next block's rows to columns; false at the end.
    bool Next(std::vector<ResultColumn>& columns, bool wide) {
        SQLRETURN result = SQLFetch(statement_.get());
        if (result == SQL_NO_DATA) {
            return false;
        }
        Check(result, statement_, wide, kReadFailed);
        // A block that succeeded with information may hold rows in error, whose values are
        // undefined: such a row fails the statement as a failed single-row fetch would.
        for (SQLULEN row = 0; row < fetched_; ++row) {
            if (statuses_[row] == SQL_ROW_ERROR) {
                Check(SQL_ERROR, statement_, wide, kReadFailed);
            }
        }
        for (std::size_t column = 0; column < columns.size(); ++column) {
            const Arrays& arrays = arrays_[column];
            for (SQLULEN row = 0; row < fetched_; ++row) {
                if (arrays.indicators[row] == SQL_NULL_DATA) {
                    columns[column].AppendNull();
                } else if (arrays.asText) {
                    columns[column].AppendOfAnyKind(
                        NumberFromText(TextAt(arrays, row), arrays.declared));
                } else if (arrays.declared == ResultColumn::Storage::Integers) {
                    columns[column].AppendInteger(arrays.wholes[row]);
                } else {
                    columns[column].AppendNumber(arrays.numbers[row]);
                }
            }
        }
        return true;
    }

private:
    // Room for the text of any number, with its NUL: 20 digits and a sign for a 64-bit whole
    // number, at most 24 characters for SQLite's form of a real number. A longer text is no
    // number, and a block cannot read it again whole: the result fails instead of holding it
    // cut off.
    static constexpr SQLLEN kTextRoom = 32;

    struct Arrays {
        ResultColumn::Storage declared = ResultColumn::Storage::Integers;
        bool asText = false;
        std::vector<std::int64_t> wholes;
        std::vector<double> numbers;
        std::vector<char> texts;
        std::vector<SQLLEN> indicators;
    };

    std::string_view TextAt(const Arrays& arrays, SQLULEN row) const {
        const SQLLEN length = arrays.indicators[row];
        if (length == SQL_NO_TOTAL || length >= kTextRoom) {
            throw automation::CallError(kValueTooLong);
        }
        return std::string_view(arrays.texts.data() + row * kTextRoom,
                                static_cast<std::size_t>(length));
    }

    const OdbcHandle& statement_;
    SQLULEN fetched_ = 0;
    std::vector<SQLUSMALLINT> statuses_ = std::vector<SQLUSMALLINT>(kRows);
    std::vector<Arrays> arrays_;
};

// A result of numbers only comes in blocks of rows, one call for each block. False, having
// read nothing, when a column holds something else or the driver does not take the arrays.
bool FetchNumbersInBlocks(const OdbcHandle& statement, bool wide, NumberReading numbers,
                          std::vector<ResultColumn>& columns) {
    for (const auto& column : columns) {
        if (column.storage() != ResultColumn::Storage::Integers &&
            column.storage() != ResultColumn::Storage::Numbers) {
            return false;
        }
    }
    RowBlock block(statement);
    if (!block.Start()) {
        return false;
    }
    for (std::size_t column = 0; column < columns.size(); ++column) {
        if (!block.Bind(static_cast<SQLUSMALLINT>(column + 1), columns[column].storage(),
                        numbers)) {
            return false;
        }
    }
    while (block.Next(columns, wide)) {
    }
    return true;
}

}  // namespace

long long RowsAffected(const OdbcHandle& statement) {
    SQLLEN rowsAffected = -1;
    return Succeeded(SQLRowCount(statement.get(), &rowsAffected)) ? rowsAffected : -1;
}

StatementResult FetchResult(const OdbcHandle& statement, bool wide, NumberReading numbers) {
    StatementResult result;
    result.rowsAffected = RowsAffected(statement);
    SQLSMALLINT columnCount = 0;
    Check(SQLNumResultCols(statement.get(), &columnCount), statement, wide, kReadFailed);
    result.hasRows = columnCount > 0;
    std::vector<SQLSMALLINT> types;
    for (SQLUSMALLINT column = 1; column <= columnCount; ++column) {
        ColumnShape shape = Describe(statement, column, wide);
        result.names.push_back(shape.name);
        result.baseTables.push_back(shape.baseTable);
        result.columns.emplace_back(StorageOf(shape.type));
        types.push_back(shape.type);
    }
    if (!result.hasRows) {
        return result;
    }
    if (!FetchNumbersInBlocks(statement, wide, numbers, result.columns)) {
        FetchRowByRow(statement, wide, types, numbers, result.columns);
    }
    return result;
}

}  // namespace platform::ado
