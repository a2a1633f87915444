#pragma once
// Reading a ListItemData block: the row records of all rows, concatenated. A record is the row
// mark 0x00, four 32-bit integers, the caption and 0x00 0x00, then per further column the cell
// mark 0x01, sixteen bytes of cell fields, the text and 0x00 0x00. The integers and cell fields
// carry nothing that the list shows.
#include <string>
#include <string_view>
#include <vector>

namespace platform::gui {

// The texts of one row: the caption (column 0), then one text per cell.
using ListRowTexts = std::vector<std::string>;

// The rows of a block in order. A record that breaks off or is not well-formed ends the block:
// the rows before it are kept.
std::vector<ListRowTexts> ReadListItemData(std::string_view block);

}  // namespace platform::gui
