/*
 * Tests the category exports: each case builds a fresh BackupWindow over kShop, queues the answers
 * to the save dialog and the menu before acting, then compares the written file with the preamble
 * and the expected lines. The export empties CurrentCategory and the file name of 通用对话框1. Further
 * tests follow from that: adds and modifies are refused until a category tab is clicked, and a
 * later modify still saves. The help tab, a failed count and a cancelled dialog write nothing.
 */
#include <gtest/gtest.h>

#include "backup/category_export.h"
#include "backup_window.h"
#include "platform/files/program_files.h"
#include "shop/current_category.h"
#include "support/gbk_text.h"
#include "support/gui_operator.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace {

using testing_support::BackupWindow;
using testing_support::Gbk;
using testing_support::ShopItem;
using testing_support::ShopTableRow;
using testing_support::WindowTitle;

const std::vector<ShopTableRow> kShop = {
    ShopItem(1, 1, 2, 100),   ShopItem(2, 1, 3, 101),   ShopItem(3, 1, 4, 102),
    ShopItem(7, 11, 13, 200), ShopItem(8, 11, 12, 201), ShopItem(6, 11, 13, 202),
    ShopItem(4, 81, 81, 300), ShopItem(9, 61, 68, 400),
};

// Builds one expected insert line with the CR LF that ends each script line.
std::string Insert(const std::string& values) {
    return "INSERT INTO item_shop VALUES (" + values + ")\r\n";
}

TEST(CategoryExportTest, WritesTheCategoryWithShiftedSortIdxUnderItsDefaultName) {
    struct Case {
        int mainTab;
        int subTab;
        const char* menuItem;  // under 更换商品分类/数据导出
        std::string lines;     // after the preamble
        std::string defaultName;
    };
    // The expected sort_idx values carry the old ones in their last digits under a prefix that
    // differs by tab. In 宝石 / 宝石加工, 202 with sort_idx 6 becomes 24006 and comes before 200 with
    // sort_idx 7, so rows go out in sort_idx order. Tab 0 / 1 exports the same main category as 0
    // / 0, only with other numbers. 法宝 / 法宝商店 holds no goods and gets only the use and delete
    // lines.
    const Case cases[] = {
        {0, 0, "导出当前大类全部",
         "use [World]\r\ndelete from item_shop where item_type = 1\r\n" +
             Insert("3001,1,1,2,100,0,0,1,18888,188,0,0,0,0,0") +
             Insert("3002,1,1,3,101,0,0,1,18888,188,0,0,0,0,0") +
             Insert("3003,1,1,4,102,0,0,1,18888,188,0,0,0,0,1"),
         "TovrelKeloVarnou商城大类-推荐.sql"},
        {0, 1, "导出当前大类全部",
         "use [World]\r\ndelete from item_shop where item_type = 1\r\n" +
             Insert("4001,1,1,2,100,0,0,1,18888,188,0,0,0,0,0") +
             Insert("4002,1,1,3,101,0,0,1,18888,188,0,0,0,0,0") +
             Insert("4003,1,1,4,102,0,0,1,18888,188,0,0,0,0,1"),
         "TovrelKeloVarnou商城大类-推荐.sql"},
        {1, 1, "导出当前小类全部",
         "use [World]\r\ndelete from item_shop where item_type = 11 and sub_type= 13\r\n" +
             Insert("24006,1,11,13,202,0,0,1,18888,188,0,0,0,0,0") +
             Insert("24007,1,11,13,200,0,0,1,18888,188,0,0,0,0,0"),
         "TovrelKeloVarnou商城小类-宝石-宝石加工.sql"},
        {9, 0, "导出当前小类全部",
         "use [World]\r\ndelete from item_shop where item_type = 81 and sub_type= 81\r\n" +
             Insert("162004,1,81,81,300,0,0,1,18888,188,0,0,0,0,0"),
         "TovrelKeloVarnou商城小类-VIP-VIP.sql"},
        {2, 0, "导出当前小类全部",
         "use [World]\r\ndelete from item_shop where item_type = 71 and sub_type= 72\r\n",
         "TovrelKeloVarnou商城小类-法宝-法宝商店.sql"},
    };
    for (const Case& c : cases) {
        BackupWindow shop(kShop);
        shop.OpenCategory(c.mainTab, c.subTab);
        const std::string path = shop.PathOf("category.sql");
        // Answers are queued before the action, since the dialog and the menu come up inside it.
        shop.Answers().ChooseNextFile(path);

        shop.Answers().ChooseNextMenuItem(std::string("更换商品分类/数据导出/") + c.menuItem);
        testing_support::RightClickRow("超级列表框1", -1);

        EXPECT_EQ(Gbk(BackupWindow::FileBytes(path)),
                  Gbk(BackupWindow::Preamble() + "\r\n" + c.lines));
        ASSERT_EQ(shop.Answers().FileDialogs().size(), 1u);
        const platform::gui::FileDialogRequest& dialog = shop.Answers().FileDialogs()[0];
        EXPECT_EQ(dialog.kind, platform::gui::FileDialogKind::Save);
        EXPECT_EQ(Gbk(dialog.folder), Gbk(shop.Folder().gbk()));
        EXPECT_EQ(Gbk(dialog.fileName), Gbk(c.defaultName));
        EXPECT_EQ(Gbk(WindowTitle()), Gbk("导出完毕! 地址: " + path));
        // After the export the dialog's file name and the current category are emptied; the tests
        // below rely on that.
        EXPECT_EQ(通用对话框1.FileName(), "");
        EXPECT_EQ(CurrentCategory.ItemType, "");
        EXPECT_EQ(CurrentCategory.SubType, "");
    }
}

// The export leaves no current category, so 添加按钮 shows one message box and changes neither the
// table nor the list.
TEST(CategoryExportTest, AddingIsRefusedUntilACategoryTabIsClickedAgain) {
    BackupWindow shop(kShop);
    shop.OpenCategory(1, 1);
    shop.Answers().ChooseNextFile(shop.PathOf("gems.sql"));
    ExportSubCategoryBackup();
    const int listedRows = 超级列表框1.RowCount();
    编辑框1.SetText("46708");

    testing_support::Click("添加按钮");

    ASSERT_EQ(shop.Answers().MessageBoxes().size(), 1u);
    EXPECT_EQ(Gbk(shop.Answers().MessageBoxes()[0].text), Gbk("请先点击需要添加到的商店菜单"));
    EXPECT_EQ(shop.Rows().size(), kShop.size());
    EXPECT_EQ(超级列表框1.RowCount(), listedRows);
}

// A modify takes the hot-sell flag from the current category: until a category tab is clicked
// again it is refused, so that a row of 热销 keeps its hot_sell.
TEST(CategoryExportTest, ModifyingIsRefusedUntilACategoryTabIsClickedAgain) {
    BackupWindow shop(kShop);
    shop.OpenCategory(0, 2);  // 推荐 / 热销
    testing_support::Click("选择框2");
    const std::vector<ShopTableRow> before = shop.Rows();
    shop.Answers().ChooseNextFile(shop.PathOf("hot.sql"));
    ExportSubCategoryBackup();
    testing_support::ClickRow("超级列表框1", 0);
    testing_support::DoubleClick("超级列表框1", 0);
    编辑框3.SetText("555");

    testing_support::Click("修改按钮");

    ASSERT_EQ(shop.Answers().MessageBoxes().size(), 1u);
    EXPECT_EQ(Gbk(shop.Answers().MessageBoxes()[0].text), Gbk("请先点击需要添加到的商店菜单"));
    EXPECT_EQ(shop.Rows(), before);

    // Clicking the 热销 tab again makes the category current, and the same modify now goes through.
    testing_support::ClickTab("高级选择夹2", 2);
    testing_support::ClickRow("超级列表框1", 0);
    testing_support::DoubleClick("超级列表框1", 0);
    编辑框3.SetText("555");
    testing_support::Click("修改按钮");

    // Row 2 of the table is this item; index 8 holds the value 编辑框3 sets, the batch_price that the
    // next test counts.
    ShopTableRow modified = ShopItem(3, 1, 4, 102);
    modified[8] = 555;
    EXPECT_EQ(shop.Rows().at(2), modified);
}

TEST(CategoryExportTest, AModifyAfterTheExportIsSavedAlsoWhenAnotherProcessReadTheShop) {
    BackupWindow shop(kShop);
    shop.OpenCategory(1, 1);
    shop.Answers().ChooseNextFile(shop.PathOf("gems.sql"));
    ExportSubCategoryBackup();
    // Read through the shop file apart from the editor's connection, before the modify is made.
    EXPECT_EQ(
        testing_support::NumberFromShopFile(shop.ShopFile(), "select count(*) from item_shop"),
        static_cast<long long>(kShop.size()));

    testing_support::ClickTab("高级选择夹2", 1);  // a modify needs a current category again
    testing_support::DoubleClick("超级列表框1", 0);
    编辑框3.SetText("555");
    testing_support::Click("修改按钮");

    // Exactly one row carries the new price, so the modify reached the file.
    EXPECT_EQ(testing_support::NumberFromShopFile(
                  shop.ShopFile(), "select count(*) from item_shop where batch_price = 555"),
              1);
}

TEST(CategoryExportTest, DoesNothingWhileTheHelpTabIsCurrent) {
    testing_support::ShopWindow shop(kShop);
    shop.Connect();
    // ShopWindow alone, so the tab is the one Connect leaves, 8, and no category was opened.
    ASSERT_EQ(高级选择夹1.CurrentTab(), 8);
    // Set by hand so any clearing by the exports would show.
    CurrentCategory = {"61", "68", 1};
    const std::string title = WindowTitle();

    ExportMainCategoryBackup();
    ExportSubCategoryBackup();

    EXPECT_TRUE(shop.Answers().FileDialogs().empty());
    EXPECT_EQ(Gbk(WindowTitle()), Gbk(title));
    EXPECT_EQ(CurrentCategory.ItemType, "61");
    EXPECT_EQ(CurrentCategory.SubType, "68");
}

TEST(CategoryExportTest, FailedCountWritesNoFileAndLeavesNoCategoryCurrent) {
    BackupWindow shop(kShop);
    shop.OpenCategory(1, 1);
    // Renaming the table makes the export's count fail before any dialog is offered.
    BackupWindow::RunStatement("ALTER TABLE item_shop RENAME TO item_shop_gone");
    // As an earlier whole-shop export leaves it.
    通用对话框1.SetFileName(shop.PathOf("shop.sql"));

    ExportMainCategoryBackup();

    EXPECT_TRUE(shop.Answers().FileDialogs().empty());
    const std::string prefix = "导出失败! 读取商城数据出错, 没有写入文件: ";
    // Only the prefix is compared, as the title goes on after it.
    EXPECT_EQ(Gbk(WindowTitle().substr(0, prefix.size())), Gbk(prefix));
    EXPECT_EQ(CurrentCategory.ItemType, "");
    EXPECT_EQ(CurrentCategory.SubType, "");
    EXPECT_EQ(通用对话框1.FileName(), "");
}

TEST(CategoryExportTest, CancelledDialogWritesNothingAndEmptiesTheName) {
    BackupWindow shop(kShop);
    shop.Answers().CancelNextFileDialog();

    ExportMainCategoryBackup();

    // Even though the dialog was cancelled, it was offered the main category's default name.
    EXPECT_EQ(Gbk(shop.Answers().FileDialogs().at(0).fileName),
              Gbk("TovrelKeloVarnou商城大类-推荐.sql"));
    EXPECT_EQ(Gbk(WindowTitle()), Gbk("导出已取消, 没有写入文件   " + TitleText));
    EXPECT_EQ(通用对话框1.FileName(), "");
    // No file is written under the default name, in the program folder or in the working
    // directory.
    EXPECT_FALSE(platform::FileExists(shop.PathOf("TovrelKeloVarnou商城大类-推荐.sql")));
    EXPECT_FALSE(platform::FileExists("TovrelKeloVarnou商城大类-推荐.sql"));
}

}  // namespace
