#pragma once
// The editor's window in a test: a fresh program folder holding the SQLite shop file shop.db with
// the rows the test gives, the program's globals, and MainWindow created offscreen with scripted
// answers to its message boxes, file dialog and pop-up menu.
//
//     testing_support::ShopWindow shop({testing_support::ShopItem(1, 1, 1, 50)});
//     shop.Connect();           // starts the window, connects through the panel
//     shop.OpenCategory(0, 0);  // 推荐 / 新品
//     EXPECT_EQ(超级列表框1.RowCount(), 1);
//     EXPECT_EQ(shop.Rows().size(), 1u);
//
// Only one ShopWindow may exist at a time.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/interactions.h"
#include "platform/gui/runtime.h"
#include "support/shop_file.h"
#include "support/temp_folder.h"

namespace testing_support {

class ShopWindow {
public:
    // The program folder with shop.db holding rows, and the globals created; no window yet, so a
    // test can put files into the folder first.
    explicit ShopWindow(const std::vector<ShopTableRow>& rows = {});
    // Closes the window (its destroyed event runs), releases the globals and gives the program
    // its own folder back.
    ~ShopWindow();
    ShopWindow(const ShopWindow&) = delete;
    ShopWindow& operator=(const ShopWindow&) = delete;

    // Creates MainWindow; its created event runs inside.
    void Start();
    // Starts the window unless the test did, puts the shop file's path into the database-name box
    // and clicks 连接数据库. Fails the test when the editor panel does not appear.
    void Connect();
    // Clicks the main tab, then the sub tab (unless the main tab's click left it current).
    void OpenCategory(int mainTab, int subTab);

    // The program folder; GBK form: Folder().gbk().
    const TempFolder& Folder() const { return folder_; }
    std::filesystem::path ShopFile() const { return folder_ / "shop.db"; }
    // The shop file's path as the database-name box takes it (GBK).
    std::string ShopFileName() const;
    // What item_shop holds now, ordered by sort_idx.
    std::vector<ShopTableRow> Rows() const { return ReadShopFile(ShopFile()); }
    platform::gui::ScriptedInteractions& Answers() { return answers_; }

private:
    TempFolder folder_;
    platform::gui::ScriptedInteractions answers_;
    platform::gui::InteractionsOverride useAnswers_{answers_};
    std::unique_ptr<platform::gui::FormWindow> window_;
};

}  // namespace testing_support
