#pragma once
// Statement values bound to an ODBC statement's "?" marks, each with its own type: a whole
// number that fits 32 bits as SQL INTEGER (64 bits beyond), another number as DOUBLE, a text as
// a text of one declared size for every text up to 8,000 bytes (a long text beyond), a date as
// a timestamp; empty and null as SQL NULL. A parameter is bound again only when its shape
// changes: the next run only writes the new values into the same buffers (FreeTDS prepares a
// statement anew after each binding).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ado/odbc_handle.h"
#include "platform/automation/value.h"

namespace platform::ado {

class BoundParameters {
public:
    // What the values' types are, one letter each: statements prepared for one signature are
    // reused only for values of the same types.
    static std::string Signature(const std::vector<automation::Value>& values);

    void Bind(const OdbcHandle& statement, const std::vector<automation::Value>& values, bool wide);

private:
    struct Shape {
        SQLSMALLINT cType = 0;
        SQLSMALLINT sqlType = 0;
        SQLULEN columnSize = 0;
        SQLSMALLINT digits = 0;
        std::size_t capacity = 0;  // bytes of a text buffer
        bool operator==(const Shape&) const = default;
    };
    struct Buffer {
        Shape bound;
        std::int32_t integer = 0;
        std::int64_t bigInteger = 0;
        double number = 0;
        unsigned char bit = 0;
        std::string bytes;  // a text, UTF-8 or UTF-16
        SQL_TIMESTAMP_STRUCT timestamp{};
        SQLLEN indicator = 0;
    };

    // Writes value into buffer; gives the shape it binds with and where its data lies.
    static Shape Fill(Buffer& buffer, const automation::Value& value, bool wide, SQLPOINTER& data);

    std::vector<Buffer> buffers_;
};

}  // namespace platform::ado
