#pragma once
// Automation values (variants): empty, null, bool, number, text, date or object. Texts are GBK.
#include <cstdint>
#include <string>
#include <variant>

#include "platform/automation/object.h"

namespace platform::automation {

struct DateTime {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    bool operator==(const DateTime&) const = default;
};

struct NullValue {
    bool operator==(const NullValue&) const = default;
};

enum class ValueKind { Empty, Null, Bool, Integer, Number, Text, Date, Object };

class Value {
public:
    Value() = default;  // the empty value
    Value(NullValue) : data_(NullValue{}) {}
    Value(bool value) : data_(value) {}
    Value(int value) : data_(std::int64_t{value}) {}
    Value(std::int64_t value) : data_(value) {}
    Value(double value) : data_(value) {}
    Value(std::string gbk) : data_(std::move(gbk)) {}
    Value(const char* gbk) : data_(std::string(gbk)) {}
    Value(DateTime value) : data_(value) {}
    Value(Object object) : data_(std::move(object)) {}

    static Value Null() { return Value(NullValue{}); }

    ValueKind kind() const { return static_cast<ValueKind>(data_.index()); }
    bool IsEmpty() const { return kind() == ValueKind::Empty; }
    bool IsNull() const { return kind() == ValueKind::Null; }

    // The held content; valid only for the matching kind().
    bool AsBool() const { return std::get<bool>(data_); }
    std::int64_t AsInteger() const { return std::get<std::int64_t>(data_); }
    double AsNumber() const { return std::get<double>(data_); }
    const std::string& AsText() const { return std::get<std::string>(data_); }
    const DateTime& AsDate() const { return std::get<DateTime>(data_); }
    const Object& AsObject() const { return std::get<Object>(data_); }

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, NullValue, bool, std::int64_t, double, std::string, DateTime,
                 Object>
        data_;
};

// The value as GBK text: empty and null give "", whole numbers plain decimal digits, other
// numbers their shortest exact form, bools "true"/"false", dates "yyyy-mm-dd hh:mm:ss".
std::string TextOf(const Value& value);

// The value as a number: empty, null and texts that are not a number give 0; a text gives the
// number it starts with; true is 1; a date its days since 1899-12-30.
double NumberOf(const Value& value);

}  // namespace platform::automation
