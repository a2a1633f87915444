#include "platform/ado/parameter_binding.h"

#include <limits>

#include "platform/automation/dispatch.h"
#include "platform/text/gbk.h"

namespace platform::ado {

using automation::Value;
using automation::ValueKind;

namespace {

bool FitsInteger(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

std::string BoundParameters::Signature(const std::vector<Value>& values) {
    std::string signature;
    for (const Value& value : values) {
        switch (value.kind()) {
            case ValueKind::Integer:
                signature += FitsInteger(value.AsInteger()) ? 'i' : 'l';
                break;
            case ValueKind::Number:
                signature += 'd';
                break;
            case ValueKind::Bool:
                signature += 'b';
                break;
            case ValueKind::Text:
                signature += 't';
                break;
            case ValueKind::Date:
                signature += 'D';
                break;
            case ValueKind::Empty:
            case ValueKind::Null:
            case ValueKind::Object:
                signature += 'n';
                break;
        }
    }
    return signature;
}

void BoundParameters::Bind(const OdbcHandle& statement, const std::vector<Value>& values,
                           bool wide) {
    buffers_.assign(values.size(), Buffer{});
    const SQLSMALLINT textC = wide ? SQL_C_WCHAR : SQL_C_CHAR;
    const SQLSMALLINT textSql = wide ? SQL_WVARCHAR : SQL_VARCHAR;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Value& value = values[i];
        Buffer& buffer = buffers_[i];
        SQLSMALLINT cType = textC;
        SQLSMALLINT sqlType = textSql;
        SQLULEN columnSize = 1;
        SQLSMALLINT digits = 0;
        SQLPOINTER data = nullptr;
        SQLLEN length = 0;
        switch (value.kind()) {
            case ValueKind::Integer:
                if (FitsInteger(value.AsInteger())) {
                    buffer.integer = static_cast<std::int32_t>(value.AsInteger());
                    cType = SQL_C_SLONG;
                    sqlType = SQL_INTEGER;
                    columnSize = 10;
                    data = &buffer.integer;
                } else {
                    buffer.bigInteger = value.AsInteger();
                    cType = SQL_C_SBIGINT;
                    sqlType = SQL_BIGINT;
                    columnSize = 19;
                    data = &buffer.bigInteger;
                }
                break;
            case ValueKind::Number:
                buffer.number = value.AsNumber();
                cType = SQL_C_DOUBLE;
                sqlType = SQL_DOUBLE;
                columnSize = 15;
                data = &buffer.number;
                break;
            case ValueKind::Bool:
                buffer.bit = value.AsBool() ? 1 : 0;
                cType = SQL_C_BIT;
                sqlType = SQL_BIT;
                data = &buffer.bit;
                break;
            case ValueKind::Text: {
                const QString text = FromGbk(value.AsText());
                if (wide) {
                    buffer.utf16 = text.toStdU16String();
                    data = buffer.utf16.data();
                    length = static_cast<SQLLEN>(buffer.utf16.size() * sizeof(char16_t));
                    columnSize = std::max<SQLULEN>(buffer.utf16.size(), 1);
                } else {
                    buffer.utf8 = text.toStdString();
                    data = buffer.utf8.data();
                    length = static_cast<SQLLEN>(buffer.utf8.size());
                    columnSize = std::max<SQLULEN>(buffer.utf8.size(), 1);
                }
                break;
            }
            case ValueKind::Date: {
                const auto& date = value.AsDate();
                buffer.timestamp = {static_cast<SQLSMALLINT>(date.year),
                                    static_cast<SQLUSMALLINT>(date.month),
                                    static_cast<SQLUSMALLINT>(date.day),
                                    static_cast<SQLUSMALLINT>(date.hour),
                                    static_cast<SQLUSMALLINT>(date.minute),
                                    static_cast<SQLUSMALLINT>(date.second),
                                    static_cast<SQLUINTEGER>(date.millisecond) * 1000000};
                cType = SQL_C_TYPE_TIMESTAMP;
                sqlType = SQL_TYPE_TIMESTAMP;
                columnSize = 23;
                digits = 3;
                data = &buffer.timestamp;
                break;
            }
            case ValueKind::Object:
                throw automation::CallError(
                    "Type mismatch: an object cannot be a statement value.");
            case ValueKind::Empty:
            case ValueKind::Null:
                length = SQL_NULL_DATA;
                break;
        }
        buffer.indicator = length;
        SQLRETURN result =
            SQLBindParameter(statement.get(), static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT,
                             cType, sqlType, columnSize, digits, data, length, &buffer.indicator);
        Check(result, statement, wide, "A statement value could not be bound.");
    }
}

}  // namespace platform::ado
