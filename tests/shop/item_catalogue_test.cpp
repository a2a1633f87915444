/*
 * Tests how FillItemCatalogue splits CSV text into the parallel Guids, Names and Describes arrays
 * of ItemCatalogue. Entries zips the arrays back into rows after checking that their lengths
 * agree. The first test loads each text in a table of cases, and the second checks that a load
 * replaces everything except FoundDescribe, which only resetting the whole ItemCatalogue clears.
 */
#include "shop/item_catalogue.h"

#include <gtest/gtest.h>

namespace {

struct Entry {
    std::string guid, name, describe;
    bool operator==(const Entry&) const = default;
};

void PrintTo(const Entry& entry, std::ostream* out) {
    *out << '[' << entry.guid << '|' << entry.name << '|' << entry.describe << ']';
}

// The size checks come first because the loop indexes Names and Describes by the length of Guids.
std::vector<Entry> Entries() {
    EXPECT_EQ(ItemCatalogue.Names.size(), ItemCatalogue.Guids.size());
    EXPECT_EQ(ItemCatalogue.Describes.size(), ItemCatalogue.Guids.size());
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < ItemCatalogue.Guids.size(); ++i) {
        entries.push_back(
            {ItemCatalogue.Guids[i], ItemCatalogue.Names[i], ItemCatalogue.Describes[i]});
    }
    return entries;
}

const std::string kHeader = "guid,name,describe\r\n";
const Entry kHeaderEntry{"guid", "name", "describe"};

}  // namespace

// The cases show the rules: lines end only at CR LF, the header is kept as an entry, a final CR LF
// adds no entry but an empty line within the text does, the first three comma fields are kept with
// missing ones left empty, and blanks and quotes stay as written.
TEST(ItemCatalogueFile, FieldsAreTakenAsTheyStand) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<Entry> entries;
    };
    const std::vector<Case> cases{
        {"empty file", "", {}},
        {"header only", kHeader, {kHeaderEntry}},
        {"three fields",
         kHeader + "50,回城卷,回到最近的城市\r\n",
         {kHeaderEntry, {"50", "回城卷", "回到最近的城市"}}},
        {"empty description", kHeader + "123,abc,\r\n", {kHeaderEntry, {"123", "abc", ""}}},
        {"two fields", kHeader + "123,abc\r\n", {kHeaderEntry, {"123", "abc", ""}}},
        {"four fields", kHeader + "123,abc,d,e\r\n", {kHeaderEntry, {"123", "abc", "d"}}},
        {"quoted description",
         kHeader + "7,x,\"说 \"\"好\"\" 的\"\r\n",
         {kHeaderEntry, {"7", "x", "\"说 \"\"好\"\" 的\""}}},
        {"leading blank", kHeader + "8, y , z\r\n", {kHeaderEntry, {"8", " y ", " z"}}},
        {"last line without CR LF",
         kHeader + "1,a,b\r\n2,c,d",
         {kHeaderEntry, {"1", "a", "b"}, {"2", "c", "d"}}},
        {"a lone LF or CR is no line end",
         "1,a\nb,c\r\n2,d\r,e\r\n",
         {{"1", "a\nb", "c"}, {"2", "d\r", "e"}}},
        {"line without comma and empty line",
         "x\r\n\r\n3,z,w\r\n",
         {{"x", "", ""}, {"", "", ""}, {"3", "z", "w"}}},
    };
    for (const auto& c : cases) {
        FillItemCatalogue(c.text);
        EXPECT_EQ(Entries(), c.entries) << c.what;
    }
    ItemCatalogue = {};
}

TEST(ItemCatalogueFile, ALoadReplacesTheArraysWholeAndKeepsTheFoundDescription) {
    FillItemCatalogue(kHeader + "1,a,b\r\n2,c,d\r\n3,e,f\r\n");
    ItemCatalogue.FoundDescribe = "d";
    FillItemCatalogue(kHeader + "4,g,h\r\n");
    EXPECT_EQ(Entries(), (std::vector<Entry>{kHeaderEntry, {"4", "g", "h"}}));
    EXPECT_EQ(ItemCatalogue.FoundDescribe, "d");
    ItemCatalogue = {};
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(ItemCatalogue.FoundDescribe, "");
}
