#pragma once
// The values of item_shop's integer columns as the statements take them: whole numbers in the
// signed 32-bit range, converted once from the texts that the window and CurrentCategory hold.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gui/units.h"

// The whole number that text holds: an optional "-" and decimal digits, perhaps followed by a dot
// and zeros ("46.0"), nothing else, in the signed 32-bit range. Nothing for any other text ("",
// "1.5", "1.2.3", "...", ".0", "99999999999", " 1").
std::optional<std::int32_t> WholeNumber32(std::string_view text);

// "<what>必须是-2147483648到2147483647之间的整数": why a value was refused.
std::string NotAWholeNumber(const std::string& what);

// The codes of CurrentCategory; an empty text gives 0.
struct CategoryCodes {
    std::int32_t itemType = 0;
    std::int32_t subType = 0;
};
CategoryCodes CurrentCategoryCodes();

// An edit box of the editor and the name under which a refusal names it.
struct NamedBox {
    platform::gui::EditBox box;
    const char* name;
};

// The whole number of the box's text; when it holds none, a message box naming the box (OK
// button, no icon, no title) and nothing.
std::optional<std::int32_t> AskForWholeNumber(const NamedBox& box);
