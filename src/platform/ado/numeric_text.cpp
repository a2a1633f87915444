/*
 * Turns the text of a number column into an integer, a number or GBK text, trying the narrowest
 * reading first.
 */
#include "platform/ado/numeric_text.h"

#include <charconv>
#include <cstdint>

#include "platform/text/gbk.h"

namespace platform::ado {

namespace {

template <class T>
bool ParsesWhole(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Fails on empty text and on any unread character, so "12abc" and " 12" stay text.
    return error == std::errc() && stop == end && !text.empty();
}

}  // namespace

automation::Value NumberFromText(std::string_view utf8, ResultColumn::Storage declared) {
    std::int64_t whole = 0;
    if (declared == ResultColumn::Storage::Integers && ParsesWhole(utf8, whole)) {
        return whole;
    }
    double number = 0;
    if (ParsesWhole(utf8, number)) {
        return number;
    }
    return Utf8ToGbk(utf8);
}

}  // namespace platform::ado
