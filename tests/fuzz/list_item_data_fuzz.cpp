// The list block: what the item list encodes, the list control reads back. The input is taken
// two ways:
// - as rows of texts (rows separated by 0x1E, texts by 0x1F; the first text is the caption):
//   decode(encode(rows)) gives as many rows, each with its texts minus their zero bytes;
// - as a block: whatever rows the reader takes from it, encoded again, read back the same.
#include <span>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/gui/list_item_data.h"
#include "shop/item_list.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows SplitIntoRows(std::string_view input) {
    Rows rows(1, std::vector<std::string>(1));
    for (const char byte : input) {
        if (byte == '\x1E') {
            rows.emplace_back(1);
        } else if (byte == '\x1F') {
            rows.back().emplace_back();
        } else {
            rows.back().back().push_back(byte);
        }
    }
    return rows;
}

std::string Encode(const Rows& rows) {
    std::string block;
    for (const auto& row : rows) {
        AppendListRow(block, row.front(), std::span(row).subspan(1));
    }
    return block;
}

Rows Decode(std::string_view block) {
    const auto read = platform::gui::ListRows::Read(block);
    Rows rows(read.size());
    for (std::size_t row = 0; row < read.size(); ++row) {
        for (std::size_t column = 0; column < read.TextCount(row); ++column) {
            rows[row].emplace_back(read.Text(row, column));
        }
    }
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = InputBytes(data, size);

    Rows rows = SplitIntoRows(input);
    const Rows decoded = Decode(Encode(rows));
    for (auto& row : rows) {
        for (auto& text : row) {
            std::erase(text, '\0');
        }
    }
    Require(decoded == rows, "the rows come back, their texts without zero bytes");

    const Rows read = Decode(input);
    Require(Decode(Encode(read)) == read, "the rows read from a block come back");
    return 0;
}
