// The catalogue's index gives the same entry as the rule it replaces: the first entry, in file
// order, whose id contains the sought text.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "shop/item_catalogue.h"
#include "shop/item_list.h"
#include "support/gbk_text.h"
#include "window/builtin_item_catalogue.h"

namespace {

using testing_support::Gbk;
constexpr std::size_t kNone = CatalogueIndex::kNone;

std::string Shown(const std::string& text) {
    return testing::PrintToString(Gbk(text));
}

// The rule itself: a scan in file order.
std::size_t ScanFor(const std::string& text) {
    for (std::size_t i = 0; i < ItemCatalogue.Guids.size(); ++i) {
        if (ItemCatalogue.Guids[i].find(text) != std::string::npos) {
            return i;
        }
    }
    return kNone;
}

// The same rule by brute force, fast enough for every text: each substring of each id, of any
// length and any bytes, remembers the first entry that holds it.
std::map<std::string, std::size_t> FirstEntryOfEverySubstring() {
    std::map<std::string, std::size_t> first;
    for (std::size_t i = 0; i < ItemCatalogue.Guids.size(); ++i) {
        const std::string& guid = ItemCatalogue.Guids[i];
        for (std::size_t start = 0; start < guid.size(); ++start) {
            for (std::size_t length = 1; start + length <= guid.size(); ++length) {
                first.emplace(guid.substr(start, length), i);
            }
        }
    }
    return first;
}

// Every text of one to five digits, leading zeros included (so also every id 0 to 65535).
std::vector<std::string> AllShortDigitTexts() {
    std::vector<std::string> texts;
    int count = 1;
    for (int digits = 1; digits <= 5; ++digits) {
        count *= 10;
        for (int value = 0; value < count; ++value) {
            char text[12];
            std::snprintf(text, sizeof text, "%0*d", digits, value);
            texts.emplace_back(text);
        }
    }
    return texts;
}

std::vector<std::string> OddTexts() {
    return {"",
            " ",
            "  ",
            " 5",
            "5 ",
            "a",
            "guid",
            "ui",
            "d",
            "abc",
            "宝石",
            "\xFF",
            "\x81",
            "\xB1\xA6",
            "-5",
            "+5",
            "5.0",
            "123456",
            "655350",
            "1234567",
            "99999999999",
            "000000",
            "0000000",
            "\r\n",
            ",",
            "x,y",
            std::string(1, '\0'),
            std::string("5\0", 2),
            std::string("\0"
                        "5",
                        2),
            std::string("12\0"
                        "3",
                        4)};
}

// A catalogue that breaks the format: no header, ids out of order and repeated, with leading zeros,
// longer than five digits, with letters, GBK bytes and a zero byte, lines without a comma, an empty
// line.
std::string BrokenCatalogue() {
    return std::string("57,a,\r\n") + "5,b,\r\n" + "157,c,\r\n" + "050,d,\r\n" + "57,dup,\r\n" +
           "1234567,long,\r\n" + "99999999999,longer,\r\n" + "abc12,letters,\r\n" +
           "宝石3,gbk,\r\n" +
           std::string(
               "4\0"
               "2,zero,\r\n",
               10) +
           "line without comma 8\r\n" + "\r\n" + " 65535 ,blanks,\r\n" + "0,zero,\r\n";
}

class CatalogueIndexTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        FillItemCatalogue(std::string_view(GetParam()) == "built-in" ? BuiltInItemCatalogue()
                                                                     : BrokenCatalogue());
    }
    void TearDown() override { ItemCatalogue = {}; }

    std::size_t Indexed(const std::string& text) const {
        return ItemCatalogue.GuidIndex.FirstContaining(ItemCatalogue.Guids, text);
    }
};

TEST_P(CatalogueIndexTest, EveryShortDigitTextFindsTheEntryOfTheScan) {
    const auto first = FirstEntryOfEverySubstring();
    int found = 0;
    for (const std::string& text : AllShortDigitTexts()) {
        const auto entry = first.find(text);
        const std::size_t expected = entry == first.end() ? kNone : entry->second;
        ASSERT_EQ(Indexed(text), expected) << text;
        found += expected != kNone;
    }
    EXPECT_GT(found, 0);
    // The brute force is the scan: checked on every text of up to three digits and on a spread
    // of the longer ones.
    const auto texts = AllShortDigitTexts();
    for (std::size_t i = 0; i < texts.size(); i += i < 1110 ? 1 : 97) {
        const auto entry = first.find(texts[i]);
        ASSERT_EQ(ScanFor(texts[i]), entry == first.end() ? kNone : entry->second) << texts[i];
    }
}

TEST_P(CatalogueIndexTest, OddTextsFindTheEntryOfTheScan) {
    for (const std::string& text : OddTexts()) {
        EXPECT_EQ(Indexed(text), ScanFor(text)) << Shown(text);
    }
    for (const std::string& guid : ItemCatalogue.Guids) {
        if (!guid.empty()) {
            EXPECT_EQ(Indexed(guid), ScanFor(guid)) << Shown(guid);
        }
    }
}

TEST_P(CatalogueIndexTest, TheLookupNamesAndDescribesTheEntryOfTheScan) {
    std::vector<std::string> texts = OddTexts();
    for (const char* text : {"7", "15", "57", "050", "42", "8", "12", "3", "65535", "46708"}) {
        texts.emplace_back(text);
    }
    for (const std::string& text : texts) {
        // The empty text, found in every id, is taken as found in none.
        const std::size_t entry = text.empty() ? kNone : ScanFor(text);
        ItemCatalogue.FoundDescribe = "left over";
        EXPECT_EQ(Gbk(LookupCatalogueName(text)),
                  Gbk(entry == kNone ? text : ItemCatalogue.Names[entry]))
            << Shown(text);
        EXPECT_EQ(Gbk(ItemCatalogue.FoundDescribe),
                  Gbk(entry == kNone ? "" : ItemCatalogue.Describes[entry]))
            << Shown(text);
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, CatalogueIndexTest, testing::Values("built-in", "broken"),
                         [](const auto& info) {
                             return std::string(info.param) == "built-in" ? "BuiltIn" : "Broken";
                         });

TEST(CatalogueIndexTest, IdsOutOfOrderGiveTheFirstEntryInFileOrder) {
    ItemCatalogue = {};
    FillItemCatalogue("guid,name,describe\r\n157,一五七,d157\r\n57,五十七,d57\r\n");
    EXPECT_EQ(Gbk(LookupCatalogueName("57")), Gbk("一五七"));
    EXPECT_EQ(ItemCatalogue.FoundDescribe, "d157");
    ItemCatalogue = {};
}

}  // namespace
