#include "platform/gui/list_item_data.h"

#include <limits>

namespace platform::gui {
namespace {

constexpr char kRowMark = 0x00;
constexpr char kCellMark = 0x01;
constexpr std::size_t kFieldBytes = 16;  // after a row mark: four integers; after a cell mark
                                         // the two cell fields

// The text after the mark at `at` and its fields, up to its 0x00 0x00 end; moves `at` past the
// end. GBK texts hold no zero byte, so the text ends at the first one. False when the record
// breaks off or its text does not end in 0x00 0x00.
bool ReadMarkedText(std::string_view block, std::size_t& at, std::string_view& text) {
    if (block.size() - at < 1 + kFieldBytes) {
        return false;
    }
    const std::size_t textStart = at + 1 + kFieldBytes;
    const std::size_t end = block.find('\0', textStart);
    if (end == std::string_view::npos || end + 1 >= block.size() || block[end + 1] != '\0') {
        return false;
    }
    text = block.substr(textStart, end - textStart);
    at = end + 2;
    return true;
}

// Calls text(row, text) for each text of each whole row in order (row counts from 0), and
// rowEnd() after each row; stops where the block breaks off or goes wrong, before the row there.
// Offsets are 32 bits wide, so a block beyond that keeps the rows whose texts fit.
template <class Text, class RowEnd>
void ForEachWholeRow(std::string_view block, Text text, RowEnd rowEnd) {
    constexpr std::size_t kMaxTextBytes = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::string_view> row;
    std::size_t textBytes = 0;
    std::size_t at = 0;
    while (at < block.size() && block[at] == kRowMark) {
        row.clear();
        std::size_t rowBytes = 0;
        for (char mark = kRowMark; at < block.size() && block[at] == mark; mark = kCellMark) {
            std::string_view read;
            if (!ReadMarkedText(block, at, read)) {
                return;
            }
            row.push_back(read);
            rowBytes += read.size();
        }
        textBytes += rowBytes;
        if (textBytes > kMaxTextBytes) {
            return;
        }
        for (const std::string_view read : row) {
            text(read);
        }
        rowEnd();
    }
}

}  // namespace

ListRows ListRows::Read(std::string_view block) {
    // A first pass measures, so that the second fills buffers of the exact size.
    std::size_t bytes = 0;
    std::size_t texts = 0;
    std::size_t rows = 0;
    ForEachWholeRow(
        block,
        [&](std::string_view text) {
            bytes += text.size();
            ++texts;
        },
        [&] { ++rows; });
    ListRows read;
    read.texts_.reserve(bytes);
    read.textEnds_.reserve(texts);
    read.rowEnds_.reserve(rows);
    ForEachWholeRow(
        block,
        [&](std::string_view text) {
            read.texts_.append(text);
            read.textEnds_.push_back(static_cast<std::uint32_t>(read.texts_.size()));
        },
        [&] { read.rowEnds_.push_back(static_cast<std::uint32_t>(read.textEnds_.size())); });
    return read;
}

std::size_t ListRows::TextCount(std::size_t row) const {
    return row < size() ? rowEnds_[row] - FirstText(row) : 0;
}

std::string_view ListRows::Text(std::size_t row, std::size_t column) const {
    if (column >= TextCount(row)) {
        return {};
    }
    const std::size_t index = FirstText(row) + column;
    const std::size_t start = index == 0 ? 0 : textEnds_[index - 1];
    return std::string_view(texts_).substr(start, textEnds_[index] - start);
}

}  // namespace platform::gui
