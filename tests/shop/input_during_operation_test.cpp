// What the operator does while a batch or an import lets the window process its messages takes
// effect in the order it was done: a focus handler that empties a box runs before the typing
// that follows, a double-click fills the boxes at once; the pop-up menu, which starts another
// operation, does not open, neither then nor afterwards.
#include <gtest/gtest.h>

#include <string>

#include "platform/files/program_files.h"
#include "shop_window_probe.h"
#include "support/gui_operator.h"
#include "support/shop_window.h"
#include "window/main_window_form.h"

namespace {

using testing_support::ShopItem;

class InputDuringOperation : public testing::Test {
protected:
    // 推荐 / 新品 open with 46708 (sort_idx 1) and 46767 (sort_idx 2), in advanced mode; a
    // range batch of the 28 ids 48965 to 48992 ready, without the duplicate filter and without
    // the renumbering afterwards.
    InputDuringOperation() : shop({ShopItem(1, 1, 2, 46708), ShopItem(2, 1, 2, 46767)}) {
        shop.Connect();
        shop.OpenCategory(0, 0);
        testing_support::Click("选择框1");
        testing_support::Click("选择框6");
        testing_support::Click("选择框2");
        编辑框10.SetText("48965");
        编辑框11.SetText("48992");
    }

    long long Number(const std::string& query) const {
        return testing_support::NumberFromShopFile(shop.ShopFile(), query);
    }
    long long BatchRows() const {
        return Number("select count(*) from item_shop where item_guid between 48965 and 48992");
    }
    // While some of the batch's rows are in, not all.
    bool MidBatch() const { return BatchRows() >= 3 && BatchRows() < 20; }

    testing_support::ShopWindow shop;
};

TEST_F(InputDuringOperation, TypingIntoAValueBoxDuringABatchAddReplacesItsText) {
    编辑框2.SetText("5");
    testing_support::ActionDuringOperation typeTen(
        [this] { return MidBatch(); }, [] { testing_support::TypeText("编辑框2", "10"); });

    testing_support::Click("批量添加");

    ASSERT_TRUE(typeTen.Taken());
    EXPECT_EQ(编辑框2.Text(), "10");
    // The rows before the typing hold 5, the rows after it 10.
    EXPECT_EQ(testing_support::QueryShopFile(
                  shop.ShopFile(),
                  "select distinct batch_size from item_shop where item_guid between 48965 and "
                  "48992 order by batch_size"),
              (std::vector<std::vector<long long>>{{5}, {10}}));
}

TEST_F(InputDuringOperation, APopUpMenuAskedForDuringABatchNeverOpens) {
    testing_support::ActionDuringOperation rightClick(
        [this] { return MidBatch(); }, [] { testing_support::RightClickRow("超级列表框1", 0); });

    testing_support::Click("批量添加");
    testing_support::Wait(50);

    ASSERT_TRUE(rightClick.Taken());
    EXPECT_EQ(shop.Answers().MenusShown(), 0);
    EXPECT_EQ(BatchRows(), 28);
}

// The operator double-clicks a row while an import runs, clicks 原价 and types a price: the boxes
// hold the row with that price when the import ends, and 修改 writes it.
TEST_F(InputDuringOperation, ADoubleClickAndTypingDuringAnImportLeaveTheBoxesAsTyped) {
    std::string script;
    for (int line = 0; line < 30; ++line) {
        script += "update item_shop set sell_count = sell_count + 1 where sort_idx = 1\r\n";
    }
    const std::string path = shop.Folder().gbk() + "/script.sql";
    ASSERT_TRUE(platform::WriteWholeFile(path, script));
    shop.Answers().ChooseNextFile(path);
    testing_support::ActionDuringOperation edit(
        [this] { return Number("select sell_count from item_shop where sort_idx = 1") >= 3; },
        [] {
            testing_support::DoubleClick("超级列表框1", 1);
            testing_support::TypeText("编辑框3", "4242");
        });

    testing_support::Click("导入商城");

    ASSERT_TRUE(edit.Taken());
    EXPECT_EQ(编辑框1.Text(), "46767");
    EXPECT_EQ(编辑框3.Text(), "4242");
    testing_support::Click("修改按钮");
    EXPECT_EQ(Number("select batch_price from item_shop where sort_idx = 2"), 4242);
}

}  // namespace
