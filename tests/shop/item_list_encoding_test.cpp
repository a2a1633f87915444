/*
 * Tests EncodeListRow, which packs a caption and cell texts into one byte string for a list row,
 * and LookupCatalogueName, which looks up an id in ItemCatalogue. The encoding tests pin the
 * layout by size and by bytes: the caption part is a 17-byte head, the text and two zero bytes,
 * and each cell is a 17-byte head (kCellHead), its text and two zero bytes. The lookup tests reset
 * the global catalogue before and after each test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shop/item_catalogue.h"
#include "shop/item_list.h"
#include "support/gbk_text.h"

using testing_support::Gbk;

namespace {

std::string Bytes(std::initializer_list<unsigned char> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

const std::string kCellHead =
    Bytes({0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0});

TEST(EncodeListRow, CaptionAndOneCellWithTheDefaultFields) {
    const std::vector<std::string> columns{"ab"};
    const std::string expected = Bytes({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0,
                                        0,    0,    0,    0,    0,    0,    0,    0x37, 0,    0}) +
                                 kCellHead + "ab" + Bytes({0, 0});
    const std::string row = EncodeListRow("7", columns);
    EXPECT_EQ(row.size(), 41u);
    EXPECT_EQ(Gbk(row), Gbk(expected));
}

TEST(EncodeListRow, SizesOfEmptyTextsAndAnItemListRow) {
    struct Case {
        const char* what;
        std::string caption;
        std::vector<std::string> columns;
        std::size_t size;
    };
    // Sizes are 19 plus the caption's length, then 19 plus each cell's length: seven one-byte
    // cells after caption 1 give 20 + 7 × 20 = 160, and a two-character GBK text adds its 4 bytes.
    const Case cases[] = {
        {"no columns", "12345", {}, 19 + 5},
        {"empty caption", "", {}, 19},
        {"empty cell", "1", {""}, 20 + 19},
        {"item list row of one-byte texts", "1", {"a", "b", "c", "d", "e", "f", "g"}, 160},
        {"GBK texts keep their bytes", "1", {"物品"}, 20 + 19 + 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeListRow(c.caption, c.columns).size(), c.size) << c.what;
    }
    const std::vector<std::string> empty{""};
    EXPECT_EQ(Gbk(EncodeListRow("", empty)), Gbk(Bytes({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                        0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) +
                                                 kCellHead + Bytes({0, 0})));
}

TEST(EncodeListRow, ZeroBytesInTextsAreLeftOut) {
    using namespace std::string_literals;
    const std::vector<std::string> withZeros{"a\0b"s, "\0"s, "\0\0c\0"s};
    const std::vector<std::string> without{"ab", "", "c"};
    EXPECT_EQ(Gbk(EncodeListRow("1\0"s, withZeros)), Gbk(EncodeListRow("1", without)));
}

TEST(EncodeListRow, GivenFieldsAreLittleEndian) {
    // The four given fields replace the defaults, each written as 4 bytes low byte first after the
    // leading byte, so -2 becomes FE FF FF FF.
    const std::string row = EncodeListRow("", {}, {1, -2, 0x01020304, 0x7FFFFFFF});
    EXPECT_EQ(Gbk(row), Gbk(Bytes({0x00, 0x01, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02,
                                   0x01, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0})));
}

class LookupCatalogueNameTest : public testing::Test {
protected:
    void SetUp() override { ItemCatalogue = {}; }
    void TearDown() override { ItemCatalogue = {}; }
};

// A sought id matches the first entry whose id contains it, in file order, so 7 finds 57 before
// 157.
TEST_F(LookupCatalogueNameTest, FirstEntryWhoseIdContainsTheSoughtId) {
    FillItemCatalogue("guid,name,describe\r\n50,五十,d50\r\n57,五十七,d57\r\n157,一五七,d157\r\n");
    struct Case {
        std::string guid, name, describe;
    };
    const Case cases[] = {
        {"57", "五十七", "d57"},   {"7", "五十七", "d57"}, {"15", "一五七", "d157"},
        {"157", "一五七", "d157"}, {"8", "8", ""},         {"", "", ""},
    };
    for (const Case& c : cases) {
        ItemCatalogue.FoundDescribe = "left over";
        EXPECT_EQ(Gbk(LookupCatalogueName(c.guid)), Gbk(c.name)) << c.guid;
        EXPECT_EQ(Gbk(ItemCatalogue.FoundDescribe), Gbk(c.describe)) << c.guid;
    }
}

TEST_F(LookupCatalogueNameTest, NothingIsFoundBeforeALoad) {
    ItemCatalogue.FoundDescribe = "left over";
    // When no entry is found, the id comes back as the name and FoundDescribe is emptied.
    EXPECT_EQ(LookupCatalogueName("46708"), "46708");
    EXPECT_EQ(ItemCatalogue.FoundDescribe, "");
}

}  // namespace
