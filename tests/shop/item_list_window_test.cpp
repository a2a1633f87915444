// A category load through the window: the list's cells, the title and the editor's controls.
#include <gtest/gtest.h>

#include <string>

#include "platform/files/program_files.h"
#include "shop/current_category.h"
#include "shop/item_catalogue.h"
#include "support/gbk_text.h"
#include "support/gui_operator.h"
#include "support/shop_window.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

using testing_support::Gbk;
using testing_support::IsEnabled;
using testing_support::ShopWindow;
using testing_support::WindowTitle;

namespace {

// The current category is reset on both sides of every test, and the catalogue after it, because
// both are globals that the window fills.
class ItemListWindow : public testing::Test {
protected:
    void SetUp() override { CurrentCategory = {}; }
    void TearDown() override {
        CurrentCategory = {};
        ItemCatalogue = {};
    }
};

// The third shop row is in sub_type 3, outside the category OpenCategory(0, 0) selects, so only
// two rows may reach the list.
TEST_F(ItemListWindow, RowsShowTheShopsValuesWithCatalogueNames) {
    ShopWindow shop({
        {1, 1, 1, 2, 57, 0, 0, 10, 1200, 990, 0, 0, 0, 604800, 0},
        {2, 1, 1, 2, 8, 0, 0, 1, 30, 20, 0, 0, 0, 0, 0},
        {3, 1, 1, 3, 50, 0, 0, 1, 30, 20, 0, 0, 0, 0, 0},
    });
    // The catalogue file is written before the shop connects and the category is opened.
    ASSERT_TRUE(platform::WriteWholeFile(
        ItemCatalogueFilePath(),
        "guid,name,describe\r\n50,五十,\r\n57,五十七,可以使用\r\n157,一五七,d\r\n"));
    shop.Connect();
    shop.OpenCategory(0, 0);

    // Columns in list order: sort_idx, name, item id, count, price, discount price, description,
    // validity; guid 8 has no catalogue entry, so its name cell repeats the id.
    const char* expected[][8] = {
        {"1", "五十七", "57", "10", "1200", "990", "可以使用", "604800"},
        {"2", "8", "8", "1", "30", "20", "", "0"},
    };
    ASSERT_EQ(超级列表框1.RowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 8; ++column) {
            EXPECT_EQ(Gbk(超级列表框1.CellText(row, column)), Gbk(expected[row][column]))
                << row << ", " << column;
        }
    }
    EXPECT_EQ(CurrentCategory.ItemCount, 2);
    EXPECT_EQ(Gbk(WindowTitle()), Gbk("分类读取完毕! 共有2个商品  -" + TitleText));
    // After a load only the input boxes and the add button are usable; modify, delete and sort
    // wait for a row to be chosen.
    for (const char* available : {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "添加按钮"}) {
        EXPECT_TRUE(IsEnabled(available)) << available;
    }
    for (const char* unchanged : {"修改按钮", "删除按钮", "排序按钮"}) {
        EXPECT_FALSE(IsEnabled(unchanged)) << unchanged;
    }
    // The load leaves the recordset closed once the rows are in the list.
    EXPECT_FALSE(ShopRecordset->IsOpen());
}

// A zero byte in a catalogue name or description costs that byte, never a row of the list.
TEST_F(ItemListWindow, AZeroByteInTheCatalogueCostsOnlyThatByte) {
    // Six goods with ids 51 to 56, all in the listed category; the catalogue covers only 51 to 54.
    std::vector<testing_support::ShopTableRow> rows;
    for (int row = 1; row <= 6; ++row) {
        rows.push_back({row, 1, 1, 2, 50 + row, 0, 0, 1, 30, 20, 0, 0, 0, 0, 0});
    }
    ShopWindow shop(rows);
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes inside the literal; without it the text would end at the
    // first zero byte.
    ASSERT_TRUE(platform::WriteWholeFile(ItemCatalogueFilePath(),
                                         "guid,name,describe\r\n51,a\0b,\r\n52,c,d\0\r\n"
                                         "53,\0,\0\0e\r\n54,f,g\r\n"s));
    shop.Connect();
    shop.OpenCategory(0, 0);

    // Expected name and description per row: zero bytes are dropped, and 55 and 56, absent from
    // the catalogue, fall back to their id and an empty description.
    const char* expected[][2] = {{"ab", ""}, {"c", "d"}, {"", "e"},
                                 {"f", "g"}, {"55", ""}, {"56", ""}};
    ASSERT_EQ(超级列表框1.RowCount(), 6);
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(超级列表框1.CellText(row, 0), std::to_string(row + 1));
        EXPECT_EQ(Gbk(超级列表框1.CellText(row, 1)), Gbk(expected[row][0])) << row;
        EXPECT_EQ(超级列表框1.CellText(row, 2), std::to_string(51 + row));
        EXPECT_EQ(Gbk(超级列表框1.CellText(row, 6)), Gbk(expected[row][1])) << row;
        EXPECT_EQ(超级列表框1.CellText(row, 7), "0");
    }
}

}  // namespace
