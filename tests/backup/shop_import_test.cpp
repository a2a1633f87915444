#include <gtest/gtest.h>

#include <filesystem>

#include "backup/category_export.h"
#include "backup/shop_import.h"
#include "backup_window.h"
#include "platform/files/program_files.h"
#include "shop/shop_table.h"
#include "support/gbk_text.h"
#include "support/gui_operator.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace {

using testing_support::BackupWindow;
using testing_support::Click;
using testing_support::Gbk;
using testing_support::ShopItem;
using testing_support::ShopTableRow;
using testing_support::TimerInterval;
using testing_support::WindowTitle;

using Rows = std::vector<ShopTableRow>;

// Title expected after an import whose lines were all accepted.
const char* const kImported = "商城的备份文件导入完毕! 10 秒后自动刷新!";

// A file of the program folder holding content; returns its path.
std::string WriteScript(const BackupWindow& shop, const std::string& content) {
    const std::string path = shop.PathOf("script.sql");
    // EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a function returning a
    // value; a failed write is reported and the path is still returned.
    EXPECT_TRUE(platform::WriteWholeFile(path, content));
    return path;
}

void Import(BackupWindow& shop, const std::string& path) {
    shop.Answers().ChooseNextFile(path);
    Click("导入商城");
}

TEST(ShopImportTest, WholeShopScriptRestoresTheSavedRowsExactly) {
    const Rows saved = {ShopItem(1, 1, 2, 100),
                        ShopItem(2, 1, 4, 102),
                        {3, 0, 61, 68, 46708, 2, 3, 10, 500, 450, 4, 5, 6, 86400, 0},
                        ShopItem(4, 11, 13, 900)};
    BackupWindow shop(saved);
    const std::string path = shop.PathOf("shop.sql");
    shop.Answers().ChooseNextFile(path);
    Click("导出商城");
    // After the export the table is changed three ways, a row deleted, a value altered and a row
    // added, and the import must undo each.
    BackupWindow::RunStatement("delete from item_shop where sort_idx = 3");
    BackupWindow::RunStatement("update item_shop set batch_price = 1 where sort_idx = 1");
    BackupWindow::RunStatement(
        "INSERT INTO item_shop VALUES (5,1,31,32,77,0,0,1,18888,188,0,0,0,0,0)");

    Import(shop, path);

    // Exact equality means the script's leading delete removed the added row 5 before the saved
    // rows went back in.
    EXPECT_EQ(shop.Rows(), saved);
    EXPECT_EQ(Gbk(WindowTitle()), Gbk(kImported));
    // The reload timer is armed for ten seconds, and the import button stays visible.
    EXPECT_EQ(TimerInterval("时钟1"), 10000);
    EXPECT_TRUE(testing_support::IsShown("导入商城"));
}

TEST(ShopImportTest, CategoryScriptReplacesOnlyItsCategory) {
    BackupWindow shop({ShopItem(1, 1, 2, 100), ShopItem(7, 11, 13, 200), ShopItem(8, 11, 12, 201)});
    // The open category is the one holding row 7 (11/13); row 8 in 11/12 lies outside it.
    shop.OpenCategory(1, 1);
    const std::string path = shop.PathOf("gems.sql");
    shop.Answers().ChooseNextFile(path);
    ExportSubCategoryBackup();
    // Row 9 joins the exported category after the export, and row 1 outside it is changed.
    BackupWindow::RunStatement(
        "INSERT INTO item_shop VALUES (9,1,11,13,202,0,0,1,18888,188,0,0,0,0,0)");
    BackupWindow::RunStatement("update item_shop set batch_price = 1 where sort_idx = 1");

    Import(shop, path);

    ShopTableRow changed = ShopItem(1, 1, 2, 100);
    changed[8] = 1;
    // Row 9 is gone and row 7 returns as 24007, its sort_idx raised by (11 + 13) * 1000; row 1
    // keeps its change and row 8 is untouched, since only the category's own rows were replaced.
    EXPECT_EQ(shop.Rows(), (Rows{changed, ShopItem(8, 11, 12, 201), ShopItem(24007, 11, 13, 200)}));
}

// Every column of item_shop, a NULL as -1 (no row of these tests holds -1), ordered by item_guid.
std::vector<std::vector<long long>> ShopWithNulls(const BackupWindow& shop) {
    // Builds ifnull(column, -1) for each column of ShopColumns, joined by commas; ordering by
    // item_guid keeps rows matched even when sort_idx is NULL or shifted by a category import.
    std::string columns;
    for (const std::string_view column : ShopColumns) {
        columns +=
            (columns.empty() ? "" : ", ") + std::string("ifnull(") + std::string(column) + ", -1)";
    }
    return testing_support::QueryShopFile(
        shop.ShopFile(), "SELECT " + columns + " FROM item_shop ORDER BY item_guid");
}

TEST(ShopImportTest, NullValuesAreSavedAsNullAndComeBack) {
    // One row with NULL prices and a NULL last column, one with a NULL sort_idx; both must survive
    // export and import.
    const std::string nullPrices =
        "INSERT INTO item_shop VALUES (2,1,1,2,112000,0,0,1,NULL,80,NULL,0,0,0,NULL)";
    const std::string nullSortIdx =
        "INSERT INTO item_shop VALUES (NULL,1,1,2,112001,0,0,1,18888,188,0,0,0,0,0)";
    struct Case {
        const char* what;
        const char* menuItem;  // under 更换商品分类/数据导出; none for the button 导出商城
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"whole shop",
         nullptr,
         {"INSERT INTO item_shop VALUES (NULL,1,1,2,112001,0,0,1,18888,188,0,0,0,0,0)\r\n",
          "INSERT INTO item_shop VALUES (2,1,1,2,112000,0,0,1,NULL,80,NULL,0,0,0,NULL)\r\n"}},
        {"sub-category, sort_idx shifted",
         "导出当前小类全部",
         {"INSERT INTO item_shop VALUES (NULL,1,1,2,112001,0,0,1,18888,188,0,0,0,0,0)\r\n",
          "INSERT INTO item_shop VALUES (3002,1,1,2,112000,0,0,1,NULL,80,NULL,0,0,0,NULL)\r\n"}},
    };
    for (const Case& c : cases) {
        BackupWindow shop({ShopItem(1, 1, 2, 100)});  // 推荐 / 新品, the open category
        BackupWindow::RunStatement(nullPrices);
        BackupWindow::RunStatement(nullSortIdx);
        const std::string path = shop.PathOf("nulls.sql");
        shop.Answers().ChooseNextFile(path);
        // With no menu item the button exports the whole shop; otherwise the item is queued and
        // the menu opened by right-clicking the list box at row -1.
        if (c.menuItem == nullptr) {
            Click("导出商城");
        } else {
            shop.Answers().ChooseNextMenuItem(std::string("更换商品分类/数据导出/") + c.menuItem);
            testing_support::RightClickRow("超级列表框1", -1);
        }
        // Each expected line must appear in the script: a NULL sort_idx stays NULL in the category
        // script, while 2 becomes 3002.
        const std::string script = BackupWindow::FileBytes(path);
        for (const std::string& line : c.lines) {
            EXPECT_NE(script.find(line), std::string::npos) << c.what << ": " << line;
        }
        // The table's state before the import, adjusted for the shift the category script applies,
        // is what the import must restore.
        auto saved = ShopWithNulls(shop);
        for (auto& row : saved) {
            // A category script carries sort_idx raised by (1 + 2) * 1000; NULL stays NULL.
            row[0] += c.menuItem != nullptr && row[0] != -1 ? 3000 : 0;
        }
        // Emptying the table first means every row afterwards came from the script.
        BackupWindow::RunStatement("delete from item_shop");

        Import(shop, path);

        EXPECT_EQ(Gbk(WindowTitle()), Gbk(kImported)) << c.what;
        EXPECT_EQ(ShopWithNulls(shop), saved) << c.what;
    }
}

TEST(ShopImportTest, RunsEveryLineAndCountsTheRejectedOnes) {
    const std::string row1 = "INSERT INTO item_shop VALUES (1,1,1,2,100,0,0,1,18888,188,0,0,0,0,0)";
    const std::string row2 = "INSERT INTO item_shop VALUES (2,1,1,2,101,0,0,1,18888,188,0,0,0,0,0)";
    struct Case {
        const char* what;
        std::string script;
        Rows rows;
        int rejected;
    };
    // Blank lines are skipped rather than sent, a last line without CR LF still runs, and a
    // failing line does not stop the lines after it.
    const Case cases[] = {
        {"a failing line between two good ones",
         row1 + "\r\nINSERT INTO no_such_table VALUES (1)\r\n" + row2 + "\r\n",
         {ShopItem(1, 1, 2, 100), ShopItem(2, 1, 2, 101)},
         1},
        {"a last line without CR LF",
         row1 + "\r\n" + row2,
         {ShopItem(1, 1, 2, 100), ShopItem(2, 1, 2, 101)},
         0},
        {"blank lines, which are not sent",
         "\r\n\r\n" + row1 + "\r\n\r\n",
         {ShopItem(1, 1, 2, 100)},
         0},
        // Split at its LF, the statement would fail in both halves.
        {"LF line ends: one statement",
         "INSERT INTO item_shop VALUES (1,1,1,2,100,0,0,1,\n18888,188,0,0,0,0,0)\n",
         {ShopItem(1, 1, 2, 100)},
         0},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty shop, so the rows afterwards are exactly those the script
        // added.
        BackupWindow shop({});

        Import(shop, WriteScript(shop, c.script));

        EXPECT_EQ(shop.Rows(), c.rows) << c.what;
        const std::string title = WindowTitle();
        if (c.rejected == 0) {
            EXPECT_EQ(Gbk(title), Gbk(kImported)) << c.what;
        } else {
            // With refusals the title begins with their count and ends with the reload notice; the
            // reason between them comes from the database and is not checked.
            const std::string counted = "商城的备份文件导入完毕! 但有 " +
                                        std::to_string(c.rejected) + " 条语句被数据库拒绝";
            EXPECT_EQ(Gbk(title.substr(0, counted.size())), Gbk(counted)) << c.what;
            // 17 is the GBK length of the notice: a space, two digits, a space, six characters of
            // two bytes each and the exclamation mark.
            EXPECT_EQ(Gbk(title.substr(title.size() - 17)), Gbk(" 10 秒后自动刷新!")) << c.what;
        }
        EXPECT_EQ(TimerInterval("时钟1"), 10000) << c.what;
    }
}

TEST(ShopImportTest, NoFileOrAMissingFileIsReportedAndNothingRuns) {
    struct Case {
        const char* what;
        bool cancel;
        std::string text;
        unsigned style;
    };
    BackupWindow shop({ShopItem(1, 1, 2, 100)});
    const std::string missing = shop.PathOf("缺少.sql");
    // A first import runs before the cases, so the cancelled case follows an earlier import; row 2
    // is then added and the timer and title reset so that any change made by a case shows.
    Import(shop, WriteScript(shop, "delete from item_shop\r\n"));
    BackupWindow::RunStatement(
        "INSERT INTO item_shop VALUES (2,1,1,2,101,0,0,1,18888,188,0,0,0,0,0)");
    时钟1.SetInterval(0);
    MainWindow.SetTitle("before");
    // In Win32 MessageBox styles 0x30 is the warning icon and 0x10 the error icon, both with the
    // plain OK button.
    const Case cases[] = {
        {"cancelled after an earlier import", true, "请选择要导入的商城备份文件", 0x30},
        {"missing file", false, missing + "下的文件不存在,请检查!!", 0x10},
    };
    for (const Case& c : cases) {
        const std::size_t boxes = shop.Answers().MessageBoxes().size();
        if (c.cancel) {
            shop.Answers().CancelNextFileDialog();
            Click("导入商城");
        } else {
            Import(shop, missing);
        }

        // Exactly one new message box per case, while the table keeps only row 2, the title stays
        // before and the timer stays off, so nothing ran.
        ASSERT_EQ(shop.Answers().MessageBoxes().size(), boxes + 1) << c.what;
        const platform::gui::MessageBoxRequest& box = shop.Answers().MessageBoxes().back();
        EXPECT_EQ(Gbk(box.text), Gbk(c.text)) << c.what;
        EXPECT_EQ(Gbk(box.title), Gbk("导入 KeloVarnou商城备份 失败")) << c.what;
        EXPECT_EQ(box.style, c.style) << c.what;
        EXPECT_EQ(shop.Rows(), Rows{ShopItem(2, 1, 2, 101)}) << c.what;
        EXPECT_EQ(WindowTitle(), "before") << c.what;
        EXPECT_EQ(TimerInterval("时钟1"), 0) << c.what;
    }
    // The last dialog was an Open dialog starting in the program folder.
    const platform::gui::FileDialogRequest& dialog = shop.Answers().FileDialogs().back();
    EXPECT_EQ(dialog.kind, platform::gui::FileDialogKind::Open);
    EXPECT_EQ(Gbk(dialog.folder), Gbk(shop.Folder().gbk()));
}

TEST(ShopImportTest, WithoutConnectionNothingRunsAndTheTitleSaysSo) {
    // A started ShopWindow with no database connection; ImportShopBackup is called directly rather
    // than through the button.
    testing_support::ShopWindow shop({ShopItem(1, 1, 2, 100)});
    shop.Start();
    const std::string path = shop.Folder().gbk() + "/script.sql";
    ASSERT_TRUE(platform::WriteWholeFile(path, "delete from item_shop\r\n"));
    shop.Answers().ChooseNextFile(path);

    ImportShopBackup();

    EXPECT_EQ(Gbk(WindowTitle()),
              Gbk("导入失败! 没有连接数据库, 备份文件中的语句一条也没有执行   " + TitleText));
    // The timer stays off and the rows stay as they were.
    EXPECT_EQ(TimerInterval("时钟1"), 0);
    EXPECT_EQ(shop.Rows(), Rows{ShopItem(1, 1, 2, 100)});
}

// The report of refused lines outlives the timer's reload (without its notice of the reload,
// which is then past); an import without refusals leaves the reload's own title.
TEST(ShopImportTest, RefusedLinesStayReportedAfterTheTimersReload) {
    BackupWindow shop({ShopItem(1, 1, 2, 100)});
    const std::string goodLine =
        "INSERT INTO item_shop VALUES (2,1,1,2,101,0,0,1,18888,188,0,0,0,0,0)";
    struct Case {
        std::string script;
        std::string afterReload;
    };
    // The first case's good line adds guid 101, so the second case's delete brings the shop back
    // to one row, which the reload's title counts as 1.
    const Case cases[] = {
        {goodLine + "\r\nINSERT INTO no_such_table VALUES (1)\r\n",
         "商城的备份文件导入完毕! 但有 1 条语句被数据库拒绝, 第一条的原因: "},
        {"delete from item_shop where item_guid = 101\r\n",
         "分类读取完毕! 共有1个商品  -" + TitleText},
    };
    for (const Case& c : cases) {
        Import(shop, WriteScript(shop, c.script));
        时钟1.SetInterval(20);  // the ten seconds, shortened
        // Polls every 10 ms for up to 2000 ms until the timer turns itself off after its tick.
        for (int waited = 0; waited < 2000 && TimerInterval("时钟1") != 0; waited += 10) {
            testing_support::Wait(10);
        }
        ASSERT_EQ(TimerInterval("时钟1"), 0);
        const std::string title = WindowTitle();
        // After the tick the title is either the refusal report, without the reload notice, or the
        // reload's own title, and the list box shows every row.
        EXPECT_EQ(Gbk(title.substr(0, c.afterReload.size())), Gbk(c.afterReload));
        EXPECT_EQ(title.find("10 秒后自动刷新!"), std::string::npos) << title;
        EXPECT_EQ(超级列表框1.RowCount(), static_cast<int>(shop.Rows().size()));
    }
}

TEST(ShopImportTest, CategoryViewReloadsOnceWhenTheTimerTicks) {
    BackupWindow shop({ShopItem(1, 1, 2, 100)});
    ASSERT_EQ(超级列表框1.RowCount(), 1);

    Import(shop, WriteScript(shop,
                             "INSERT INTO item_shop VALUES "
                             "(2,1,1,2,101,0,0,1,18888,188,0,0,0,0,0)\r\n"));
    ASSERT_EQ(TimerInterval("时钟1"), 10000);
    // Right after the import the list still shows one row: the reload waits for the timer.
    EXPECT_EQ(超级列表框1.RowCount(), 1);
    // A second import within the ten seconds arms the timer anew.
    时钟1.SetInterval(4000);
    Import(shop, WriteScript(shop, ""));
    // The second import set the interval back to 10000 from 4000.
    EXPECT_EQ(TimerInterval("时钟1"), 10000);

    // The ten seconds, shortened.
    时钟1.SetInterval(20);
    // Waits until the list shows the second row, the sign that the reload ran.
    for (int waited = 0; waited < 2000 && 超级列表框1.RowCount() == 1; waited += 10) {
        testing_support::Wait(10);
    }
    EXPECT_EQ(超级列表框1.RowCount(), 2);
    // The timer is off after its one tick, and a title set afterwards survives 100 ms, so no
    // further tick reloads and overwrites it.
    EXPECT_EQ(TimerInterval("时钟1"), 0);
    MainWindow.SetTitle("after the reload");
    testing_support::Wait(100);
    EXPECT_EQ(WindowTitle(), "after the reload");
}

// The connected shop's own file is never read as a script, by whatever name it is chosen: reading
// it would open and close it inside the editor, dropping the connection's locks on it.
TEST(ShopImportTest, TheConnectedShopFileIsNeverReadAsAScript) {
    BackupWindow shop({ShopItem(1, 1, 2, 100)});
    std::filesystem::create_symlink(shop.ShopFile(), shop.Folder() / "shop-link.sql");
    // The file itself and a link to it are both refused.
    for (const std::string& name : {shop.ShopFileName(), shop.PathOf("shop-link.sql")}) {
        const std::string titleBefore = WindowTitle();
        Import(shop, name);

        ASSERT_FALSE(shop.Answers().MessageBoxes().empty()) << name;
        const platform::gui::MessageBoxRequest& box = shop.Answers().MessageBoxes().back();
        EXPECT_EQ(Gbk(box.text), Gbk(name + "是正在连接的商城数据库文件, 不是备份文件, 不能导入!"));
        EXPECT_EQ(Gbk(box.title), Gbk("导入 KeloVarnou商城备份 失败"));
        // The box carries OK and the error icon, and the title and timer are left as they were.
        EXPECT_EQ(box.style, platform::gui::kMbOk | platform::gui::kMbIconError);
        EXPECT_EQ(Gbk(WindowTitle()), Gbk(titleBefore)) << name;
        EXPECT_EQ(TimerInterval("时钟1"), 0) << name;
    }
}

// An imported line that puts the shop into WAL mode does not keep the editor's connection in it.
TEST(ShopImportTest, AnImportedSwitchToWalLeavesTheRollbackJournal) {
    BackupWindow shop({ShopItem(1, 1, 2, 100)});

    Import(shop, WriteScript(shop, "PRAGMA journal_mode=WAL\r\nupdate item_shop set in_use = 0"));

    // Asks the editor's own connection for its journal mode after the import.
    ASSERT_TRUE(ShopRecordset->Open("PRAGMA journal_mode", *ShopConnection, true));
    EXPECT_EQ(platform::automation::TextOf(ShopRecordset->GetFieldValueAt(0)), "truncate");
    ShopRecordset->Close();
    EXPECT_FALSE(std::filesystem::exists(shop.Folder() / "shop.db-wal"));
    // The second column, 1 in ShopItem's row, is 0, so the update line ran.
    EXPECT_EQ(shop.Rows()[0][1], 0);
}

}  // namespace
