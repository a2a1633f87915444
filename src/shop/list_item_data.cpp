#include <algorithm>
#include <array>

#include "shop/item_list.h"

namespace {

void AppendInt32(std::string& block, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        block.push_back(static_cast<char>((bits >> shift) & 0xFF));
    }
}

// The text's bytes without its zero bytes, which the block cannot carry inside a text: a zero
// byte would end the text there and leave the rest of the block unreadable.
void AppendText(std::string& block, std::string_view text) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t zero = std::min(text.find('\0', start), text.size());
        block.append(text.substr(start, zero - start));
        start = zero + 1;
    }
    block.append(2, '\0');
}

}  // namespace

void AppendListRow(std::string& block, std::string_view caption,
                   std::span<const std::string> columns, const ListRowFields& fields) {
    static constexpr std::array<char, 17> kCellHead = {
        '\x01', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF',
        '\0',   '\0',   '\0',   '\0',   '\0',   '\0',   '\0',   '\0'};
    block.push_back('\0');
    AppendInt32(block, fields.image);
    AppendInt32(block, fields.stateImage);
    AppendInt32(block, fields.indent);
    AppendInt32(block, fields.itemValue);
    AppendText(block, caption);
    for (const std::string& column : columns) {
        block.append(kCellHead.data(), kCellHead.size());
        AppendText(block, column);
    }
}

std::string EncodeListRow(std::string_view caption, std::span<const std::string> columns,
                          const ListRowFields& fields) {
    std::string block;
    AppendListRow(block, caption, columns, fields);
    return block;
}
