// The rows that a category load gives the list, read from an SQLite shop through the program's
// ODBC connection, with names and descriptions from a small catalogue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shop/item_catalogue.h"
#include "shop/item_list.h"
#include "support/gbk_text.h"
#include "support/shop_file.h"
#include "support/temp_folder.h"
#include "window/program_globals.h"

using testing_support::Gbk;
using testing_support::ShopTableRow;

namespace {

// Each test gets fresh program globals and the same small catalogue, and everything is released
// again afterwards, so no connection, recordset or catalogue entry carries over to the next test.
class ItemListRows : public testing::Test {
protected:
    void SetUp() override {
        CreateProgramGlobals();
        // The catalogue text has a header line and three goods; guid 157 never occurs in the shop
        // rows and 50 has an empty description.
        FillItemCatalogue(
            "guid,name,describe\r\n50,五十,\r\n57,五十七,可以使用\r\n157,一五七,d\r\n");
    }
    void TearDown() override {
        ReleaseProgramGlobals();
        // Emptying the catalogue matters because it is a global that the next test would otherwise
        // find filled.
        ItemCatalogue = {};
    }

    // Writes the rows into a fresh SQLite file, opens it through the connection and selects
    // category (61, 62) in sort_idx order with bound parameters, then encodes whatever the open
    // recordset holds; an expectation failing here does not stop the encoding.
    std::string RowsOfCategory(const std::vector<ShopTableRow>& rows) {
        testing_support::WriteShopFile(folder_ / "shop.db", rows);
        EXPECT_TRUE(
            ShopConnection->OpenSqlServer("127.0.0.1,1433", folder_.gbk() + "/shop.db", "sa", ""));
        EXPECT_TRUE(ShopRecordset->Open(
            "select * from item_shop where item_type = ? and sub_type = ? order by sort_idx",
            *ShopConnection, true, {61, 62}));
        return EncodeItemListRows();
    }

private:
    testing_support::TempFolder folder_;
};

std::string Row(const char* caption, std::vector<std::string> cells) {
    return EncodeListRow(caption, cells);
}

// The row with sub_type 63 is left out, the rest come in sort_idx order 1, 3, 4, and guid 8, which
// the catalogue lacks, shows its id as the name with an empty description.
TEST_F(ItemListRows, ColumnsFromTheShopAndTheCatalogue) {
    const std::string block = RowsOfCategory({
        {3, 1, 61, 62, 7, 0, 0, 5, 1200, 990, 0, 0, 0, 86400, 0},
        {1, 1, 61, 62, 8, 0, 0, 1, 18888, 188, 0, 0, 0, 0, 0},
        {2, 1, 61, 63, 57, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0},
        {4, 0, 61, 62, 50, 9, 9, 2, 30, 20, 9, 9, 9, 0, 1},
    });
    EXPECT_EQ(Gbk(block), Gbk(Row("1", {"8", "8", "1", "18888", "188", "", "0"}) +
                              Row("3", {"五十七", "7", "5", "1200", "990", "可以使用", "86400"}) +
                              Row("4", {"五十", "50", "2", "30", "20", "", "0"})));
}

TEST_F(ItemListRows, AnEmptyResultGivesTheEmptyBlock) {
    // The only row is in sub_type 63, so the query returns nothing and the encoding is the empty
    // text.
    EXPECT_EQ(RowsOfCategory({{1, 1, 61, 63, 57, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0}}), "");
}

}  // namespace
