/*
 * Turns Values into text and numbers under the rules declared with TextOf and NumberOf. Each
 * function switches on the kind and hands numbers, texts and dates to a helper. Empty, null and
 * object values fall out of the switch, giving "" or 0.
 */
#include "platform/automation/value.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace platform::automation {

namespace {

std::string TextOfNumber(double number) {
    if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 1e15) {
        return std::to_string(static_cast<std::int64_t>(number));
    }
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

// Milliseconds are not printed. The default DateTime gives "1899-12-30 00:00:00".
std::string TextOfDate(const DateTime& date) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", date.year, date.month,
                  date.day, date.hour, date.minute, date.second);
    return buffer;
}

// The number a text starts with, after leading blanks; 0 when it starts with none.
double NumberOfText(const std::string& text) {
    // Blank or all-space text gives 0. A leading '+' is skipped because from_chars rejects it,
    // while '-' is left for from_chars. The sign must be followed by a digit or '.', so "  42 kg"
    // gives 42, "-.5" gives -0.5 and "abc" gives 0.
    size_t at = text.find_first_not_of(" \t");
    if (at == std::string::npos) {
        return 0;
    }
    if (text[at] == '+') {
        ++at;
    }
    size_t digitsAt = at < text.size() && text[at] == '-' ? at + 1 : at;
    if (digitsAt >= text.size() ||
        !(std::isdigit(static_cast<unsigned char>(text[digitsAt])) || text[digitsAt] == '.')) {
        return 0;
    }
    double number = 0;
    // from_chars stops at the first character that cannot continue a number, so "12abc" gives 12.
    // On failure, such as "." alone, number stays 0.
    std::from_chars(text.data() + at, text.data() + text.size(), number);
    return number;
}

// Days since 1899-12-30, the day count of automation dates.
double NumberOfDate(const DateTime& date) {
    using namespace std::chrono;
    // The whole days between the two dates are counted, and the time of day is added as a fraction
    // of 86400 seconds. For example, 1900-01-01 12:00 gives 2 days + 0.5 = 2.5.
    auto day = sys_days(year(date.year) / month(date.month) / std::chrono::day(date.day));
    auto epoch = sys_days(year(1899) / December / 30);
    double days = (day - epoch).count();
    double seconds = date.hour * 3600.0 + date.minute * 60.0 + date.second + date.millisecond / 1e3;
    return days + seconds / 86400.0;
}

}  // namespace

std::string TextOf(const Value& value) {
    switch (value.kind()) {
        case ValueKind::Bool:
            return value.AsBool() ? "true" : "false";
        case ValueKind::Integer:
            return std::to_string(value.AsInteger());
        case ValueKind::Number:
            return TextOfNumber(value.AsNumber());
        case ValueKind::Text:
            return value.AsText();
        case ValueKind::Date:
            return TextOfDate(value.AsDate());
        case ValueKind::Empty:
        case ValueKind::Null:
        case ValueKind::Object:
            break;
    }
    return std::string();
}

double NumberOf(const Value& value) {
    switch (value.kind()) {
        case ValueKind::Bool:
            // true is 1 and false is 0.
            return value.AsBool() ? 1 : 0;
        case ValueKind::Integer:
            return static_cast<double>(value.AsInteger());
        case ValueKind::Number:
            return value.AsNumber();
        case ValueKind::Text:
            return NumberOfText(value.AsText());
        case ValueKind::Date:
            return NumberOfDate(value.AsDate());
        case ValueKind::Empty:
        case ValueKind::Null:
        case ValueKind::Object:
            break;
    }
    return 0;
}

}  // namespace platform::automation
