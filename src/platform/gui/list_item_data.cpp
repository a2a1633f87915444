#include "platform/gui/list_item_data.h"

namespace platform::gui {
namespace {

constexpr char kRowMark = 0x00;
constexpr char kCellMark = 0x01;
constexpr std::size_t kFieldBytes = 16;  // after a row mark: four integers; after a cell mark
                                         // the two cell fields

// Reads the fields after a mark and the text that follows up to its 0x00 0x00 end. GBK texts
// hold no zero byte, so the text ends at the first one.
bool ReadMarkedText(std::string_view block, std::size_t& at, std::string& text) {
    if (block.size() - at < 1 + kFieldBytes) {
        return false;
    }
    const std::size_t textStart = at + 1 + kFieldBytes;
    const std::size_t end = block.find('\0', textStart);
    if (end == std::string_view::npos || end + 1 >= block.size() || block[end + 1] != '\0') {
        return false;
    }
    text.assign(block.substr(textStart, end - textStart));
    at = end + 2;
    return true;
}

}  // namespace

std::vector<ListRowTexts> ReadListItemData(std::string_view block) {
    std::vector<ListRowTexts> rows;
    std::size_t at = 0;
    while (at < block.size() && block[at] == kRowMark) {
        ListRowTexts row(1);
        if (!ReadMarkedText(block, at, row[0])) {
            break;
        }
        while (at < block.size() && block[at] == kCellMark) {
            std::string cell;
            if (!ReadMarkedText(block, at, cell)) {
                return rows;
            }
            row.push_back(std::move(cell));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace platform::gui
