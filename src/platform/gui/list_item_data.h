#pragma once
// Reading a ListItemData block: the row records of all rows, concatenated. A record is the row
// mark 0x00, four 32-bit integers, the caption and 0x00 0x00, then per further column the cell
// mark 0x01, sixteen bytes of cell fields, the text and 0x00 0x00. The integers and cell fields
// carry nothing that the list shows.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::gui {

// The texts of a block's rows, kept compactly: every text's bytes in one buffer, and where each
// text and each row ends. A row's texts are its caption (column 0), then one per cell.
class ListRows {
public:
    // The rows of a block in order. A record that breaks off or is not well-formed ends the
    // block: the rows before it are kept.
    static ListRows Read(std::string_view block);

    std::size_t size() const { return rowEnds_.size(); }
    // The number of texts of row (caption and cells).
    std::size_t TextCount(std::size_t row) const;
    // Empty outside the rows and their texts.
    std::string_view Text(std::size_t row, std::size_t column) const;

private:
    std::size_t FirstText(std::size_t row) const { return row == 0 ? 0 : rowEnds_[row - 1]; }

    std::string texts_;
    std::vector<std::uint32_t> textEnds_;  // per text, row after row: its end in texts_
    std::vector<std::uint32_t> rowEnds_;   // per row: the end of its texts in textEnds_
};

}  // namespace platform::gui
