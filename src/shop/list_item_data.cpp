#include <array>

#include "shop/item_list.h"

namespace {

void AppendInt32(std::string& block, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        block.push_back(static_cast<char>((bits >> shift) & 0xFF));
    }
}

void AppendText(std::string& block, std::string_view text) {
    block.append(text);
    block.append(2, '\0');
}

}  // namespace

std::string EncodeListRow(std::string_view caption, std::span<const std::string> columns,
                          const ListRowFields& fields) {
    static constexpr std::array<char, 17> kCellHead = {
        '\x01', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF',
        '\0',   '\0',   '\0',   '\0',   '\0',   '\0',   '\0',   '\0'};
    std::string block;
    block.reserve(19 + caption.size() + columns.size() * 19);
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
    return block;
}
