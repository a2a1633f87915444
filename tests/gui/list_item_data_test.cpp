/*
 * Checks that platform::gui::ListRows::Read splits a list item block into rows of texts, with the
 * caption first and then each cell. Record builds the bytes of one row, and ReadListItemData
 * flattens the reader's rows into vectors of strings so that a whole row can be compared in one
 * EXPECT_EQ. The tests cover a full block, the empty block, a block cut off inside its last
 * record, and a block followed by bytes that start no record.
 */
#include "platform/gui/list_item_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ListRowTexts = std::vector<std::string>;

// Every row of a block with all its texts.
std::vector<ListRowTexts> ReadListItemData(std::string_view block) {
    const auto rows = platform::gui::ListRows::Read(block);
    // Each row gets its own vector, even when the reader reports only its caption, as with row 1
    // of the first test.
    std::vector<ListRowTexts> texts(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows.TextCount(row); ++column) {
            texts[row].emplace_back(rows.Text(row, column));
        }
    }
    return texts;
}

// One row record as the item list writes it: the row mark, -1, -1, 0, 0, the caption, then one
// cell record per text.
std::string Record(const std::string& caption, const std::vector<std::string>& cells) {
    // A row record starts with a zero byte and each cell record starts with 0x01; the caption and
    // every cell end with two zero bytes.
    std::string record(1, '\0');
    record += std::string(8, '\xFF') + std::string(8, '\0');
    record += caption + std::string(2, '\0');
    for (const std::string& cell : cells) {
        record +=
            '\x01' + std::string(8, '\xFF') + std::string(8, '\0') + cell + std::string(2, '\0');
    }
    return record;
}

TEST(ListItemDataTest, ReadsEveryRowWithItsCaptionAndCells) {
    const std::string block = Record("1", {"宝石", "46708", "1", "", "188", "说明", "0"}) +
                              Record("22", {}) + Record("", {"", "x"});
    const std::vector<ListRowTexts> rows = ReadListItemData(block);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (ListRowTexts{"1", "宝石", "46708", "1", "", "188", "说明", "0"}));
    EXPECT_EQ(rows[1], (ListRowTexts{"22"}));
    EXPECT_EQ(rows[2], (ListRowTexts{"", "", "x"}));
}

TEST(ListItemDataTest, TheEmptyBlockHasNoRows) {
    EXPECT_TRUE(ReadListItemData("").empty());
}

TEST(ListItemDataTest, ABlockThatBreaksOffKeepsItsWholeRecordsOnly) {
    const std::string whole = Record("1", {"a"}) + Record("2", {"b"});
    const std::string third = Record("3", {"c", "d"});
    // third is 60 bytes: 17 of header, 3 for caption "3" with its two zero bytes, then 20 per cell
    // (1 + 8 + 8 + one letter + 2). So the cuts 1 to 59 all fall inside it, and only cuts 20 and
    // 40 land on a record edge.
    for (std::size_t cut = 1; cut < third.size(); ++cut) {
        const auto rows = ReadListItemData(whole + third.substr(0, cut));
        ASSERT_GE(rows.size(), 2u) << "cut after " << cut << " bytes";
        EXPECT_EQ(rows[1], (ListRowTexts{"2", "b"}));
        // The cut can fall between two records: the third row then has the cells before it.
        const bool betweenRecords = cut == 20 || cut == 40;
        ASSERT_EQ(rows.size(), betweenRecords ? 3u : 2u) << "cut after " << cut << " bytes";
        if (betweenRecords) {
            EXPECT_EQ(rows[2], cut == 20 ? ListRowTexts{"3"} : (ListRowTexts{"3", "c"}));
        }
    }
}

TEST(ListItemDataTest, BytesThatAreNoRecordEndTheBlock) {
    // Byte 7 is neither the row mark 0 nor the cell mark 1 that Record writes, so reading stops
    // there and only the whole row before it is kept.
    const auto rows = ReadListItemData(Record("1", {"a"}) + "\x07garbage");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (ListRowTexts{"1", "a"}));
}

}  // namespace
