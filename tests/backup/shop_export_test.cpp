/*
 * Drives the shop export through its 导出商城 button against a BackupWindow holding given item_shop
 * rows. It checks the bytes of the written script, the window title and the requests made to the
 * scripted file dialog. Each test queues the dialog's answer with ChooseNextFile or
 * CancelNextFileDialog before the click that uses it. Expected scripts are built from Opening, the
 * header every export starts with, followed by one CRLF-ended INSERT line per row. The cases cover
 * ordering, identifier quoting, repeated exports, cancellation, read and write failures, symbolic
 * links, values that are no whole numbers and the connected database file itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backup/export_rows.h"
#include "backup_window.h"
#include "platform/files/program_files.h"
#include "support/file_size_limit.h"
#include "support/gbk_text.h"
#include "support/gui_operator.h"
#include "support/temp_folder.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace {

using testing_support::BackupWindow;
using testing_support::Click;
using testing_support::Gbk;
using testing_support::ShopItem;
using testing_support::WindowTitle;

// Expected start of every script: the preamble, the use line naming the database and a delete of
// all item_shop rows, each ended by CRLF, so running the script replaces the table's contents
// rather than adding to them.
std::string Opening(const std::string& useLine) {
    return BackupWindow::Preamble() + "\r\n" + useLine + "\r\ndelete from item_shop\r\n";
}

// Counts the entries directly inside folder, without recursing; comparing the count before and
// after an export shows that a failed or cancelled export left no extra file, partial or
// temporary, behind.
std::ptrdiff_t FileCount(const std::filesystem::path& folder) {
    return std::distance(std::filesystem::directory_iterator(folder),
                         std::filesystem::directory_iterator());
}

// Rows are given out of order, and the script lists them by the two category columns, then
// sort_idx. Rows 1 and 3 share category 1/2 and come first by sort_idx, then row 2 in 1/4 despite
// its lower sort_idx than 3, then 11/12, 11/13 and 61/68.
TEST(ShopExportTest, WritesEveryRowOrderedByCategoryThenSortIdx) {
    // The row spelled out column by column, with values unlike ShopItem's, shows each column
    // copied into its INSERT unchanged, including a 0 in the second column.
    BackupWindow shop({ShopItem(5, 11, 13, 900),
                       ShopItem(3, 1, 2, 100),
                       {9, 0, 61, 68, 46708, 2, 3, 10, 500, 450, 4, 5, 6, 86400, 0},
                       ShopItem(2, 1, 4, 102),
                       ShopItem(1, 1, 2, 101),
                       ShopItem(4, 11, 12, 901)});
    const std::string path = shop.PathOf("全部.sql");
    shop.Answers().ChooseNextFile(path);

    Click("导出商城");

    EXPECT_EQ(Gbk(BackupWindow::FileBytes(path)),
              Gbk(Opening("use [World]") +
                  "INSERT INTO item_shop VALUES (1,1,1,2,101,0,0,1,18888,188,0,0,0,0,0)\r\n"
                  "INSERT INTO item_shop VALUES (3,1,1,2,100,0,0,1,18888,188,0,0,0,0,0)\r\n"
                  "INSERT INTO item_shop VALUES (2,1,1,4,102,0,0,1,18888,188,0,0,0,0,1)\r\n"
                  "INSERT INTO item_shop VALUES (4,1,11,12,901,0,0,1,18888,188,0,0,0,0,0)\r\n"
                  "INSERT INTO item_shop VALUES (5,1,11,13,900,0,0,1,18888,188,0,0,0,0,0)\r\n"
                  "INSERT INTO item_shop VALUES (9,0,61,68,46708,2,3,10,500,450,4,5,6,86400,0)"
                  "\r\n"));
    // On success the title names the chosen path, and exactly one Save dialog was raised, opening
    // in the program folder with the default backup name offered.
    EXPECT_EQ(Gbk(WindowTitle()), Gbk("导出完毕! 地址: " + path));
    ASSERT_EQ(shop.Answers().FileDialogs().size(), 1u);
    const platform::gui::FileDialogRequest& dialog = shop.Answers().FileDialogs()[0];
    EXPECT_EQ(dialog.kind, platform::gui::FileDialogKind::Save);
    EXPECT_EQ(Gbk(dialog.folder), Gbk(shop.Folder().gbk()));
    EXPECT_EQ(Gbk(dialog.fileName), Gbk("TovrelKeloVarnou商城备份"));
}

TEST(ShopExportTest, EmptyShopGivesOpeningOnlyWithDelimitedDatabaseName) {
    BackupWindow shop({});
    // The database name comes from edit box 编辑框9 and goes into a bracketed use line with its ]
    // doubled, so 商城]库 becomes [商城]]库]; with no rows the script is the opening alone.
    编辑框9.SetText("商城]库");
    const std::string path = shop.PathOf("empty.sql");
    shop.Answers().ChooseNextFile(path);

    Click("导出商城");

    EXPECT_EQ(Gbk(BackupWindow::FileBytes(path)), Gbk(Opening("use [商城]]库]")));
}

TEST(ShopExportTest, SecondExportReplacesTheScriptAndOffersTheEarlierName) {
    BackupWindow shop({ShopItem(1, 1, 2, 100), ShopItem(2, 11, 12, 200)});
    const std::string first = shop.PathOf("first.sql");
    const std::string second = shop.PathOf("second.sql");
    shop.Answers().ChooseNextFile(first);
    shop.Answers().ChooseNextFile(second);

    Click("导出商城");
    Click("导出商城");

    // The second export writes the same bytes as the first and leaves ExportBuffer equal to one
    // script, not two, so the buffer is replaced on each export rather than appended to.
    EXPECT_EQ(Gbk(BackupWindow::FileBytes(second)), Gbk(BackupWindow::FileBytes(first)));
    EXPECT_EQ(Gbk(ExportBuffer), Gbk(BackupWindow::FileBytes(first)));
    ASSERT_EQ(shop.Answers().FileDialogs().size(), 2u);
    // The second Save dialog offers the path chosen in the first as its default name.
    EXPECT_EQ(Gbk(shop.Answers().FileDialogs()[1].fileName), Gbk(first));
}

TEST(ShopExportTest, CancelledDialogWritesNothing) {
    BackupWindow shop({ShopItem(1, 1, 2, 100)});
    const std::string earlier = shop.PathOf("earlier.sql");
    shop.Answers().ChooseNextFile(earlier);
    Click("导出商城");
    const std::string saved = BackupWindow::FileBytes(earlier);
    // Emptying the table makes any new export differ from the saved one, so unchanged bytes prove
    // nothing was written over the earlier file.
    BackupWindow::RunStatement("delete from item_shop");
    const auto filesBefore = FileCount(shop.Folder().path());
    shop.Answers().CancelNextFileDialog();

    Click("导出商城");

    EXPECT_EQ(Gbk(BackupWindow::FileBytes(earlier)), Gbk(saved));
    EXPECT_EQ(FileCount(shop.Folder().path()), filesBefore);
    // Neither the program folder nor the working directory gets a file under the default name the
    // dialog offered.
    EXPECT_FALSE(platform::FileExists(shop.PathOf("TovrelKeloVarnou商城备份")));
    EXPECT_FALSE(platform::FileExists("TovrelKeloVarnou商城备份"));
    EXPECT_EQ(Gbk(WindowTitle()), Gbk("导出已取消, 没有写入文件   " + TitleText));
}

TEST(ShopExportTest, FailedStatementWritesNoFileAndSaysWhy) {
    // The first breaks the count statement, the second only the rows statement.
    for (const std::string breaking : {"ALTER TABLE item_shop RENAME TO item_shop_gone",
                                       "ALTER TABLE item_shop RENAME COLUMN sort_idx TO idx"}) {
        BackupWindow shop({ShopItem(1, 1, 2, 100)});
        BackupWindow::RunStatement(breaking);

        Click("导出商城");

        // No Save dialog is raised, so the rows are read before any file is chosen; the title must
        // carry the prefix followed by some reason, whose wording comes from the database and is
        // not fixed here.
        EXPECT_TRUE(shop.Answers().FileDialogs().empty()) << breaking;
        const std::string prefix = "导出失败! 读取商城数据出错, 没有写入文件: ";
        const std::string title = WindowTitle();
        EXPECT_EQ(Gbk(title.substr(0, prefix.size())), Gbk(prefix)) << breaking;
        EXPECT_GT(title.size(), prefix.size()) << "no reason given: " << breaking;
    }
}

TEST(ShopExportTest, FailedWriteIsReportedAsFailure) {
    BackupWindow shop({ShopItem(1, 1, 2, 100)});
    // The folder named in the path does not exist, so opening the file for writing fails.
    const std::string path = shop.PathOf("no such folder/shop.sql");
    shop.Answers().ChooseNextFile(path);

    Click("导出商城");

    EXPECT_EQ(Gbk(WindowTitle()), Gbk("导出失败! 无法写入文件: " + path));
}

// On a full disk the earlier backup stays as it was, and no part of the new script is left.
TEST(ShopExportTest, FailedWriteKeepsTheEarlierBackup) {
    // Each line is about 72 bytes (30 for the INSERT prefix, 39 for the values, 3 for the bracket
    // and CRLF), so 100 rows pass 7000 bytes, well over the 2048-byte limit set below.
    std::vector<testing_support::ShopTableRow> rows;
    for (int row = 1; row <= 100; ++row) {
        rows.push_back(ShopItem(row, 1, 2, 46000 + row));
    }
    BackupWindow shop(rows);
    const std::string path = shop.PathOf("shop.sql");
    const std::string earlier = Opening("use [World]");
    // An earlier backup at the chosen path, which the failed export must leave intact.
    ASSERT_TRUE(platform::WriteWholeFile(path, earlier));
    const auto filesBefore = FileCount(shop.Folder().path());
    shop.Answers().ChooseNextFile(path);
    {
        // The limit lives only in this block, so the checks below read the files without it.
        testing_support::FileSizeLimit fullDisk(2048);
        Click("导出商城");
    }
    EXPECT_EQ(Gbk(WindowTitle()), Gbk("导出失败! 无法写入文件: " + path));
    // The file keeps its earlier bytes and the folder holds no new file, so no partial script
    // replaced the old backup or was left beside it.
    EXPECT_EQ(BackupWindow::FileBytes(path), earlier);
    EXPECT_EQ(FileCount(shop.Folder().path()), filesBefore);
}

// A backup path that is a symbolic link, for example into a folder of shared backups: the
// script goes into the file the link points to, and the link stays.
TEST(ShopExportTest, ExportToALinkWritesTheFileItPointsTo) {
    BackupWindow shop({ShopItem(1, 1, 2, 100)});
    testing_support::TempFolder shared;
    const std::filesystem::path target = shared / "shop.sql";
    { std::ofstream(target) << "an older backup"; }
    // The chosen path is a link in the program folder to a file in another folder holding older
    // text.
    std::filesystem::create_symlink(target, shop.Folder() / "latest.sql");
    const std::string link = shop.PathOf("latest.sql");
    shop.Answers().ChooseNextFile(link);

    Click("导出商城");

    EXPECT_EQ(Gbk(WindowTitle()), Gbk("导出完毕! 地址: " + link));
    std::error_code noLink;
    // read_symlink with an error_code gives an empty path instead of throwing when latest.sql is
    // no longer a link, so a link replaced by a regular file fails this check rather than aborting
    // the test.
    EXPECT_EQ(std::filesystem::read_symlink(shop.Folder() / "latest.sql", noLink), target);
    // The target's older text is wholly replaced by the new script.
    EXPECT_EQ(Gbk(BackupWindow::FileBytes(shared.gbk() + "/shop.sql")),
              Gbk(Opening("use [World]") +
                  "INSERT INTO item_shop VALUES (1,1,1,2,100,0,0,1,18888,188,0,0,0,0,0)\r\n"));
}

// A column holds what another program wrote into it, whatever its declared type. A value that
// is no whole number fails the export as a failed read does: no dialog, no file, and a title that
// names the good's sort_idx and the column. A NULL is written as NULL.
TEST(ShopExportTest, AValueThatIsNoWholeNumberFailsTheExportNamingItsGoodAndColumn) {
    struct Case {
        std::string written;
        std::string shown;
    };
    // written is the SQL literal stored into batch_price; shown is how the title renders the
    // stored value, so 1.0e20 appears as 1e+20.
    const Case cases[] = {
        {"99.5", "99.5"}, {"0.1", "0.1"}, {"1.0e20", "1e+20"}, {"'abc'", "'abc'"}};
    for (const Case& c : cases) {
        BackupWindow shop({ShopItem(1, 1, 2, 100), ShopItem(2, 1, 2, 101)});
        // Row 1 gets a NULL cur_num, which must not fail the export, so the failure is blamed on
        // row 2's batch_price alone.
        BackupWindow::RunStatement("update item_shop set cur_num = NULL where sort_idx = 1");
        BackupWindow::RunStatement("update item_shop set batch_price = " + c.written +
                                   " where sort_idx = 2");
        shop.Answers().ChooseNextFile(shop.PathOf("shop.sql"));

        Click("导出商城");

        EXPECT_EQ(Gbk(WindowTitle()),
                  Gbk("导出失败! 读取商城数据出错, 没有写入文件: sort_idx 为 2 的商品, 列 "
                      "batch_price 的值 " +
                      c.shown + " 不是整数, 无法原样写入备份"))
            << c.written;
        EXPECT_TRUE(shop.Answers().FileDialogs().empty()) << c.written;
        // FileBytes is expected to give the marker <missing>, meaning no file exists at the chosen
        // path.
        EXPECT_EQ(BackupWindow::FileBytes(shop.PathOf("shop.sql")), "<missing>") << c.written;
    }

    // After the failing cases, a NULL alone exports as the word NULL in cur_num's place, the sixth
    // value of the line.
    BackupWindow shop({ShopItem(1, 1, 2, 100)});
    BackupWindow::RunStatement("update item_shop set cur_num = NULL");
    const std::string path = shop.PathOf("shop.sql");
    shop.Answers().ChooseNextFile(path);
    Click("导出商城");
    EXPECT_EQ(Gbk(BackupWindow::FileBytes(path)),
              Gbk(Opening("use [World]") +
                  "INSERT INTO item_shop VALUES (1,1,1,2,100,NULL,0,1,18888,188,0,0,0,0,0)\r\n"));
}

// The connected shop's own file is never written as a backup, by whatever name it is chosen.
TEST(ShopExportTest, TheConnectedShopFileIsNeverWrittenAsABackup) {
    BackupWindow shop({ShopItem(1, 1, 2, 100)});
    // A link to the shop file, so the check must follow links and not only compare names.
    std::filesystem::create_symlink(shop.ShopFile(), shop.Folder() / "shop-link.sql");
    const std::string shopBytes = BackupWindow::FileBytes(shop.ShopFileName());
    // The three names are the file itself, a link to it and a path through sub/.. that resolves to
    // it.
    for (const std::string& name :
         {shop.ShopFileName(), shop.PathOf("shop-link.sql"), shop.PathOf("./sub/../shop.db")}) {
        // sub must exist for the path through it to resolve; create_directories does nothing once
        // it exists, so repeating it each pass is harmless.
        std::filesystem::create_directories(shop.Folder() / "sub");
        shop.Answers().ChooseNextFile(name);

        Click("导出商城");

        EXPECT_EQ(Gbk(WindowTitle()),
                  Gbk("导出失败! 这是正在连接的商城数据库文件, 不能用备份覆盖: " + name));
        EXPECT_EQ(BackupWindow::FileBytes(shop.ShopFileName()), shopBytes) << name;
    }
    // The connection still works after the refusals: deleting through it empties the table.
    BackupWindow::RunStatement("delete from item_shop");
    EXPECT_TRUE(shop.Rows().empty());
}

TEST(ShopExportTest, RowLoopStopsAtTheEndOfTheRows) {
    BackupWindow shop({ShopItem(1, 1, 2, 100), ShopItem(7, 11, 13, 200)});
    // Calls the row loop directly: OpenExportRows runs the count and rows statements and leaves
    // ShopRecordset open, so the test closes it itself.
    ASSERT_TRUE(OpenExportRows("select count(*) from item_shop",
                               "SELECT * FROM item_shop ORDER BY sort_idx"));

    std::string script;
    // The offset is added to each sort_idx, so 1 and 7 become 24001 and 24007, and the loop ends
    // after the last row with no extra line.
    AppendExportedRows(script, 24000.0);
    ShopRecordset->Close();

    EXPECT_EQ(script,
              "INSERT INTO item_shop VALUES (24001,1,1,2,100,0,0,1,18888,188,0,0,0,0,0)\r\n"
              "INSERT INTO item_shop VALUES (24007,1,11,13,200,0,0,1,18888,188,0,0,0,0,0)\r\n");
}

}  // namespace
