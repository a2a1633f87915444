/*
 * Parses the texts of edit boxes and CurrentCategory into signed 32-bit values and words the
 * refusal when a text holds none.
 */
#include "shop/whole_numbers.h"

#include <charconv>

#include "shop/current_category.h"
#include "window/main_window_form.h"

std::optional<std::int32_t> WholeNumber32(std::string_view text) {
    // A fraction of zeros only leaves the number whole: "46.0" and "46." are 46.
    const std::size_t dot = text.find('.');
    // Any character after the dot other than '0' refuses the text, so "1.5" and "1.2.3" give
    // nothing.
    if (dot != std::string_view::npos &&
        text.find_first_not_of('0', dot + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(0, dot);
    std::int32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // digits.empty() refuses ".0"; from_chars fails on a leading '+', a space or a value out of
    // range; stop != end refuses trailing characters such as "12a".
    if (digits.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::string NotAWholeNumber(const std::string& what) {
    return what + "必须是-2147483648到2147483647之间的整数";
}

CategoryCodes CurrentCategoryCodes() {
    // An empty or unparsable code becomes 0 without any message.
    return {WholeNumber32(CurrentCategory.ItemType).value_or(0),
            WholeNumber32(CurrentCategory.SubType).value_or(0)};
}

std::optional<std::int32_t> AskForWholeNumber(const NamedBox& box) {
    const std::optional<std::int32_t> number = WholeNumber32(box.box.Text());
    if (!number) {
        MainWindow.MessageBox(NotAWholeNumber(box.name));
    }
    return number;
}
