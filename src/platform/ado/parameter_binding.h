#pragma once
// Statement values bound to an ODBC statement's "?" marks, each with its own type: a whole
// number that fits 32 bits as SQL INTEGER (64 bits beyond), another number as DOUBLE, a text as
// a text, a date as a timestamp; empty and null as SQL NULL. The buffers live until the next
// binding.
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
    struct Buffer {
        std::int32_t integer = 0;
        std::int64_t bigInteger = 0;
        double number = 0;
        unsigned char bit = 0;
        std::string utf8;
        std::u16string utf16;
        SQL_TIMESTAMP_STRUCT timestamp{};
        SQLLEN indicator = 0;
    };
    std::vector<Buffer> buffers_;
};

}  // namespace platform::ado
