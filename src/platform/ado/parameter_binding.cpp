/*
 * Binds a list of automation values to a statement's parameters, keeping one buffer per parameter
 * from call to call. Bind fills each buffer through Fill, which writes the value and returns its
 * shape (C type, SQL type, size, digits, capacity). SQLBindParameter is called only when that
 * shape differs from the one last bound, so repeated runs with values of the same types only
 * rewrite the buffers. The driver reads the buffers through the pointers it was given.
 */
#include "platform/ado/parameter_binding.h"

#include <limits>

#include "platform/automation/dispatch.h"
#include "platform/text/gbk.h"

namespace platform::ado {

using automation::Value;
using automation::ValueKind;

namespace {

// Texts up to this many bytes are declared with this size.
constexpr std::size_t kUsualText = 8000;

// Signature and Fill use the same test, so a value's letter and its bound shape agree.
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
                // Example: 5 gives 'i' and 5000000000 gives 'l', because the two bind with
                // different shapes.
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

BoundParameters::Shape BoundParameters::Fill(Buffer& buffer, const Value& value, bool wide,
                                             SQLPOINTER& data) {
    // The default shape is a one-character text; an empty or null value is bound with it, its
    // indicator set to SQL_NULL_DATA.
    Shape shape{static_cast<SQLSMALLINT>(wide ? SQL_C_WCHAR : SQL_C_CHAR),
                static_cast<SQLSMALLINT>(wide ? SQL_WVARCHAR : SQL_VARCHAR), 1, 0, 0};
    data = nullptr;
    buffer.indicator = 0;
    switch (value.kind()) {
        case ValueKind::Integer:
            if (FitsInteger(value.AsInteger())) {
                buffer.integer = static_cast<std::int32_t>(value.AsInteger());
                data = &buffer.integer;
                return {SQL_C_SLONG, SQL_INTEGER, 10, 0, 0};
            }
            buffer.bigInteger = value.AsInteger();
            data = &buffer.bigInteger;
            return {SQL_C_SBIGINT, SQL_BIGINT, 19, 0, 0};
        case ValueKind::Number:
            buffer.number = value.AsNumber();
            data = &buffer.number;
            return {SQL_C_DOUBLE, SQL_DOUBLE, 15, 0, 0};
        case ValueKind::Bool:
            buffer.bit = value.AsBool() ? 1 : 0;
            data = &buffer.bit;
            return {SQL_C_BIT, SQL_BIT, 1, 0, 0};
        case ValueKind::Text: {
            const QString text = FromGbk(value.AsText());
            std::size_t units = 0;
            if (wide) {
                const std::u16string utf16 = text.toStdU16String();
                units = utf16.size();
                buffer.bytes.assign(reinterpret_cast<const char*>(utf16.data()),
                                    utf16.size() * sizeof(char16_t));
            } else {
                const QByteArray utf8 = text.toUtf8();
                units = static_cast<std::size_t>(utf8.size());
                buffer.bytes.assign(utf8.constData(), units);
            }
            // The text went into the buffer's own storage: its address changes only when its
            // capacity grows, and then the shape differs and the parameter is bound again,
            // which FreeTDS carries out by preparing the statement anew. So the buffer holds
            // every usual text from the start, and the declared size only grows: one declared
            // size for the usual texts, so that the server sees one statement.
            const std::size_t usual = wide ? kUsualText / 2 : kUsualText;
            // A parameter last bound as the same kind of text keeps its declared size, so that
            // size never shrinks; otherwise it starts at the usual size. Example: narrow texts of
            // 10, then 9000, then 20 bytes declare 8000, 9000 and 9000.
            const std::size_t declared =
                buffer.bound.cType == shape.cType ? buffer.bound.columnSize : usual;
            shape.columnSize = std::max({units, usual, declared});
            if (shape.columnSize > usual) {
                // Past the usual size FreeTDS cuts a VARCHAR off at 8,000 bytes; a long text
                // travels whole.
                shape.sqlType = static_cast<SQLSMALLINT>(wide ? SQL_WLONGVARCHAR : SQL_LONGVARCHAR);
            }
            // After reserving kUsualText, no usual text moves the storage. Taking the larger of
            // this capacity and the bound one means a capacity that grew changes the shape and
            // forces a rebind.
            buffer.bytes.reserve(kUsualText);
            shape.capacity = std::max(buffer.bytes.capacity(), buffer.bound.capacity);
            buffer.bytes.reserve(shape.capacity);
            // The indicator gives the text's length in bytes, not in units.
            buffer.indicator = static_cast<SQLLEN>(buffer.bytes.size());
            data = buffer.bytes.data();
            return shape;
        }
        case ValueKind::Date: {
            const auto& date = value.AsDate();
            // The fraction field holds nanoseconds, so milliseconds are multiplied by a million:
            // 250 ms becomes 250,000,000.
            buffer.timestamp = {static_cast<SQLSMALLINT>(date.year),
                                static_cast<SQLUSMALLINT>(date.month),
                                static_cast<SQLUSMALLINT>(date.day),
                                static_cast<SQLUSMALLINT>(date.hour),
                                static_cast<SQLUSMALLINT>(date.minute),
                                static_cast<SQLUSMALLINT>(date.second),
                                static_cast<SQLUINTEGER>(date.millisecond) * 1000000};
            data = &buffer.timestamp;
            // A column size of 23 with 3 digits describes yyyy-mm-dd hh:mm:ss.fff, a timestamp to
            // the millisecond.
            return {SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 23, 3, 0};
        }
        case ValueKind::Object:
            throw automation::CallError("Type mismatch: an object cannot be a statement value.");
        case ValueKind::Empty:
        case ValueKind::Null:
            buffer.indicator = SQL_NULL_DATA;
            break;
    }
    return shape;
}

void BoundParameters::Bind(const OdbcHandle& statement, const std::vector<Value>& values,
                           bool wide) {
    // A change in the number of values drops every buffer, so each parameter is bound again; bound
    // pointers point into these elements.
    if (buffers_.size() != values.size()) {
        buffers_.clear();
        buffers_.resize(values.size());
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        Buffer& buffer = buffers_[i];
        SQLPOINTER data = nullptr;
        const Shape shape = Fill(buffer, values[i], wide, data);
        // A cType of 0 marks a buffer never bound. An equal shape means the driver already points
        // at this buffer, which Fill has just rewritten.
        if (shape == buffer.bound && shape.cType != 0) {
            continue;
        }
        SQLRETURN result =
            SQLBindParameter(statement.get(), static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT,
                             shape.cType, shape.sqlType, shape.columnSize, shape.digits, data,
                             static_cast<SQLLEN>(shape.capacity), &buffer.indicator);
        Check(result, statement, wide, "A statement value could not be bound.");
        buffer.bound = shape;
    }
}

}  // namespace platform::ado
