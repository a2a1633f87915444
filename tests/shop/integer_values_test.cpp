// Every value of an integer column reaches the database as an integer, in every statement of the
// shop. The shop here declares no column types, so SQLite converts nothing: a value sent as text
// is stored as text and never equals an integer of the table, as a strict server would refuse it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backup/category_export.h"
#include "platform/files/program_files.h"
#include "shop/shop_table.h"
#include "shop_window_probe.h"
#include "support/gbk_text.h"
#include "support/gui_operator.h"
#include "support/shop_window.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace {

using testing_support::Click;
using testing_support::Gbk;
using testing_support::ShopItem;
using testing_support::ShopWindow;

// Rebuilds item_shop with the same column names but no types, so SQLite keeps each value exactly
// as sent, then connects and opens 推荐 / 新品.
class IntegerValues : public testing::Test {
protected:
    IntegerValues() {
        std::string columns;
        for (const auto column : ShopColumns) {
            columns += (columns.empty() ? "" : ", ") + std::string(column);
        }
        // The old table is renamed, an untyped one is made under the real name, the rows are
        // copied across and the old table is dropped.
        testing_support::RunOnShopFile(
            shop_.ShopFile(), "ALTER TABLE item_shop RENAME TO typed; CREATE TABLE item_shop (" +
                                  columns +
                                  "); INSERT INTO item_shop SELECT * FROM typed; DROP TABLE typed");
        // Connects only after the rebuild, so the editor works on the untyped table.
        shop_.Connect();
        shop_.OpenCategory(0, 0);
    }

    // The item ids of a category, in the order of their rows.
    std::vector<long long> Guids(int itemType, int subType) const {
        // Ordered by rowid, new rows come last, so the vector shows insertion order.
        std::vector<long long> guids;
        for (const auto& row : testing_support::QueryShopFile(
                 shop_.ShopFile(),
                 "select item_guid from item_shop where item_type = " + std::to_string(itemType) +
                     " and sub_type = " + std::to_string(subType) + " order by rowid")) {
            guids.push_back(row[0]);
        }
        return guids;
    }

    // How many values of the table are not integers.
    long long NonIntegerValues() const {
        // Builds one OR of typeof tests over every column, so the count is of rows that hold any
        // value that is not an integer; zero means every value is an integer.
        std::string test;
        for (const auto column : ShopColumns) {
            test += (test.empty() ? "" : " or ") + std::string("typeof(") + std::string(column) +
                    ") <> 'integer'";
        }
        return testing_support::NumberFromShopFile(shop_.ShopFile(),
                                                   "select count(*) from item_shop where " + test);
    }

    static void EditRow(int row) {
        testing_support::ClickRow("超级列表框1", row);
        testing_support::DoubleClick("超级列表框1", row);
    }

    // Ids 101 and 102 in category 1 / 2, and 201 in 1 / 4.
    ShopWindow shop_{{ShopItem(1, 1, 2, 101), ShopItem(2, 1, 2, 102), ShopItem(3, 1, 4, 201)}};
};

TEST_F(IntegerValues, TheLoadAndTheSingleItemEditorFindAndWriteIntegers) {
    // A title that counts 2 goods shows that the load's query matched the untyped integer values
    // of 101 and 102.
    EXPECT_EQ(Gbk(testing_support::WindowTitle()), Gbk("分类读取完毕! 共有2个商品  -" + TitleText));

    testing_support::TypeText("编辑框1", "46708");
    编辑框2.SetText("2");
    编辑框3.SetText("300");
    编辑框4.SetText("250");
    编辑框13.SetText("3600");
    Click("添加按钮");
    EditRow(0);
    编辑框3.SetText("555");
    Click("修改按钮");
    EditRow(1);
    Click("删除按钮");

    // After 46708 is added, 101's batch price is set to 555 and row 1 (102) is deleted, category 1
    // / 2 holds 101 and then 46708.
    EXPECT_EQ(Guids(1, 2), (std::vector<long long>{101, 46708}));
    EXPECT_EQ(testing_support::NumberFromShopFile(
                  shop_.ShopFile(), "select batch_price from item_shop where item_guid = 101"),
              555);
    EXPECT_EQ(NonIntegerValues(), 0);
}

TEST_F(IntegerValues, MovesCopiesBatchesAndExportsFindAndWriteIntegers) {
    shop_.Answers().ChooseNextMenuItem("更换商品分类/商品分类变更/法宝/法宝商店");
    testing_support::RightClickRow("超级列表框1", 0);
    // Moving row 0 (101) to 法宝 / 法宝商店 puts it in category 71 / 72.
    EXPECT_EQ(Guids(71, 72), (std::vector<long long>{101}));

    shop_.Answers().AnswerNextMessageBox(platform::gui::kIdYes);  // 是: copy
    shop_.Answers().ChooseNextMenuItem("更换商品分类/商品分类变更/推荐/热销");
    testing_support::RightClickRow("超级列表框1", 0);
    // With 是 answered, the second change copies 102, now row 0, to 1 / 4 and also keeps it in 1 /
    // 2.
    EXPECT_EQ(Guids(1, 4), (std::vector<long long>{201, 102}));

    Click("选择框1");
    Click("选择框5");
    编辑框12.SetText("500\r\n501");
    Click("批量添加");
    Click("选择框1");
    Click("选择框5");
    testing_support::TypeText("编辑框10", "600");
    testing_support::TypeText("编辑框11", "601");
    Click("批量添加");
    // The list batch adds 500 and 501, and the range batch adds 600 and 601.
    EXPECT_EQ(Guids(1, 2), (std::vector<long long>{102, 500, 501, 600, 601}));

    Click("选择框1");
    testing_support::TickRows({1, 2});
    Click("批量删除");
    EXPECT_EQ(Guids(1, 2), (std::vector<long long>{102, 600, 601}));

    const std::string script = shop_.Folder().gbk() + "/new.sql";
    shop_.Answers().ChooseNextFile(script);
    ExportSubCategoryBackup();
    const std::string written = platform::ReadWholeFile(script).value_or("");
    // The exported row for 600 must hold its numbers bare between commas, which is how integers
    // are written.
    EXPECT_NE(written.find(",1,1,2,600,"), std::string::npos) << written;
    EXPECT_EQ(NonIntegerValues(), 0);
}

}  // namespace
