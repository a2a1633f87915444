#pragma once
// Where the characters of a GBK (code page 936) byte string begin, without converting it.
#include <cstddef>
#include <string_view>

namespace platform {

// The number of bytes of the character at text[at]: 2 for a lead byte (0x81 to 0xFE) followed
// by a trail byte (0x40 to 0x7E, 0x80 to 0xFE), else 1. So 0x80 and 0xFF are characters of
// their own, and so is a lead byte that no trail byte follows, also at the end of the text.
inline std::size_t GbkCharacterLength(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const bool lead = byte(at) >= 0x81 && byte(at) <= 0xFE;
    if (!lead || at + 1 >= text.size()) {
        return 1;
    }
    const unsigned char next = byte(at + 1);
    const bool trail = (next >= 0x40 && next <= 0x7E) || (next >= 0x80 && next <= 0xFE);
    return trail ? 2 : 1;
}

// True when text[at] is a lead byte without its trail byte.
inline bool IsLoneGbkLeadByte(std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    return byte >= 0x81 && byte <= 0xFE && GbkCharacterLength(text, at) == 1;
}

}  // namespace platform
