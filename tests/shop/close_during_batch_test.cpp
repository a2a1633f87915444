// Closing the window while a batch or an import runs ends it after the row in progress: nothing
// is sent after the operator asked to close (no further row, no renumbering, no reload), the rows
// done stay, and the window closes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "db/AdoConnection.h"
#include "platform/files/program_files.h"
#include "shop_window_probe.h"
#include "support/gui_operator.h"
#include "support/shop_window.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace {

using testing_support::ShopItem;
using testing_support::ShopWindow;

// One operation that the window is closed during: doneQuery counts in the shop file the rows done
// so far, and total is that count once a whole run ends, so a count below total proves the run was
// cut short.
struct CloseCase {
    const char* operation;
    // Starts the operation on 推荐 / 新品 in advanced mode.
    std::function<void(ShopWindow&)> start;
    // How many rows it has done, and how many the whole run does.
    const char* doneQuery;
    long long total;
};

// Ticks seven of the eight goods and leaves the last row unticked, so a run over the ticked rows
// has seven rows to do.
void TickSevenRows() {
    testing_support::TickRows({0, 1, 2, 3, 4, 5, 6});
}

class CloseDuringBatch : public testing::TestWithParam<CloseCase> {};

TEST_P(CloseDuringBatch, EndsAfterTheRowInProgressAndTheWindowCloses) {
    const CloseCase& c = GetParam();
    std::vector<testing_support::ShopTableRow> goods;
    // Eight goods in 推荐 / 新品 with sort_idx 1 to 8 and ids 46701 to 46708; the BatchAdd count (ids
    // from 48965) and the category count (item_type other than 1) include none of them.
    for (int n = 1; n <= 8; ++n) {
        goods.push_back(ShopItem(n, 1, 2, 46700 + n));
    }
    ShopWindow shop(goods);
    shop.Connect();
    shop.OpenCategory(0, 0);
    // Switches to advanced mode, which every operation here starts in.
    testing_support::Click("选择框1");
    const auto done = [&shop, &c] {
        return testing_support::NumberFromShopFile(shop.ShopFile(), c.doneQuery);
    };
    long long doneAtClose = -1;
    std::vector<testing_support::ShopTableRow> rowsAtClose;
    int listedAtClose = -1;
    // Once two rows are in the file, the action takes a snapshot of the done count, the table and
    // the listed row count, and then asks the window to close; each check below compares against
    // that snapshot.
    testing_support::ActionDuringOperation close([&done] { return done() >= 2; },
                                                 [&] {
                                                     doneAtClose = done();
                                                     rowsAtClose = shop.Rows();
                                                     listedAtClose = 超级列表框1.RowCount();
                                                     testing_support::CloseWindow();
                                                 });

    c.start(shop);

    ASSERT_TRUE(close.Taken());
    // A count at the close below the total shows that the close came mid-run; the next three
    // checks show that the file, the table and the list did not move after it.
    EXPECT_LT(doneAtClose, c.total);
    EXPECT_EQ(done(), doneAtClose) << "no row after the one in progress";
    EXPECT_EQ(shop.Rows(), rowsAtClose) << "nothing changed after the close was asked for";
    EXPECT_EQ(超级列表框1.RowCount(), listedAtClose) << "no reload";
    EXPECT_FALSE(testing_support::IsShown("MainWindow"));
    EXPECT_FALSE(ShopConnection->IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, CloseDuringBatch,
    testing::Values(CloseCase{"BatchAdd",
                              [](ShopWindow&) {
                                  testing_support::Click("选择框6");  // no duplicate filter
                                  编辑框10.SetText("48965");
                                  编辑框11.SetText("48992");
                                  testing_support::Click("批量添加");
                              },
                              "select count(*) from item_shop where item_guid >= 48965", 28},
                    CloseCase{"BatchDelete",
                              [](ShopWindow&) {
                                  TickSevenRows();
                                  testing_support::Click("批量删除");
                              },
                              "select 8 - count(*) from item_shop", 7},
                    CloseCase{"CategoryChangeOfTickedRows",
                              [](ShopWindow& shop) {
                                  TickSevenRows();
                                  shop.Answers().ChooseNextMenuItem(
                                      "更换商品分类/商品分类变更/宝石/宝石商店");
                                  // The right click opens the pop-up menu, and the queued choice
                                  // moves the ticked rows to another category; the done query
                                  // counts the rows whose item_type is no longer 1.
                                  testing_support::RightClickRow("超级列表框1", 0);
                              },
                              "select count(*) from item_shop where item_type <> 1", 7},
                    CloseCase{"Import",
                              [](ShopWindow& shop) {
                                  std::string script;
                                  // Thirty identical lines each add one to sell_count of the
                                  // sort_idx 1 row, so sell_count counts the lines run, 30 for a
                                  // whole import.
                                  for (int line = 0; line < 30; ++line) {
                                      script +=
                                          "update item_shop set sell_count = sell_count + 1 where "
                                          "sort_idx = 1\r\n";
                                  }
                                  const std::string path = shop.Folder().gbk() + "/script.sql";
                                  ASSERT_TRUE(platform::WriteWholeFile(path, script));
                                  shop.Answers().ChooseNextFile(path);
                                  testing_support::Click("导入商城");
                              },
                              "select sell_count from item_shop where sort_idx = 1", 30}),
    [](const auto& info) { return std::string(info.param.operation); });

}  // namespace
