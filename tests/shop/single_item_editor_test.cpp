/*
 * Tests the single-item editor of the shop window: a double-click loads a listed row into the
 * boxes and unlocks the buttons, and add, modify and delete write through the program's
 * connection. Refused input is reported in a message box before any statement, empty optional
 * boxes get defaults, and a row added to 推荐 / 热销 gets the hot-sell flag. Tests also cover refusals
 * by the database, changes a second program makes meanwhile, and the advanced mode. The fixture
 * opens category (1, 2), whose three goods are listed; 选择框2 decides whether the list is reloaded
 * after a change.
 */
#include "shop/single_item_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shop/current_category.h"
#include "shop_window_probe.h"
#include "support/gbk_text.h"
#include "support/gui_operator.h"
#include "support/shop_window.h"
#include "support/title_recorder.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

using testing_support::Click;
using testing_support::ClickRow;
using testing_support::DoubleClick;
using testing_support::Gbk;
using testing_support::GiveFocus;
using testing_support::IsEnabled;
using testing_support::IsShown;
using testing_support::PlaceOf;
using testing_support::ShopItem;
using testing_support::ShopTableRow;
using testing_support::ShopWindow;
using testing_support::TextOf;
using testing_support::TypeText;
using testing_support::WindowTitle;

namespace {

constexpr const char* kList = "超级列表框1";

// An operator's double-click on a row: its first press selects the row.
void DoubleClickRow(int row) {
    ClickRow(kList, row);
    DoubleClick(kList, row);
}

// Three goods of 推荐 / 新品 (1, 2) and one of 推荐 / 特价 (1, 3).
const std::vector<ShopTableRow> kShop = {
    {1, 1, 1, 2, 46708, 0, 0, 1, 18888, 188, 0, 0, 0, 0, 0},
    {2, 1, 1, 2, 46767, 0, 0, 5, 500, 450, 0, 0, 0, 86400, 0},
    {3, 1, 1, 2, 46857, 0, 0, 1, 300, 300, 0, 0, 0, 0, 0},
    {4, 1, 1, 3, 46158, 0, 0, 1, 100, 90, 0, 0, 0, 0, 0},
};

class SingleItemEditor : public testing::Test {
protected:
    // shop_ is built before this body runs, so the window and its database are ready to connect.
    SingleItemEditor() {
        CurrentCategory = {};
        shop_.Connect();
        shop_.OpenCategory(0, 0);
    }
    ~SingleItemEditor() override { CurrentCategory = {}; }

    std::string LastMessage() {
        const auto& boxes = shop_.Answers().MessageBoxes();
        if (boxes.empty()) {
            return "<none>";
        }
        EXPECT_EQ(boxes.back().style, platform::gui::kMbOk);
        EXPECT_EQ(boxes.back().title, "");
        return boxes.back().text;
    }

    // Click toggles the tick, so calling this twice restores the reload after changes.
    void KeepListAfterChanges() { Click("选择框2"); }

    // Puts kShop back through a connection of its own.
    void RestoreShop() {
        std::string statements = "delete from item_shop";
        for (const ShopTableRow& row : kShop) {
            statements += "; " + testing_support::InsertStatement(row);
        }
        testing_support::RunOnShopFile(shop_.ShopFile(), statements);
    }

    void ExpectEditorEmptiedAndLocked() {
        for (const char* box : {"编辑框1", "编辑框2", "编辑框3", "编辑框4"}) {
            EXPECT_EQ(TextOf(box), "") << box;
            EXPECT_FALSE(IsEnabled(box)) << box;
        }
        for (const char* button : {"修改按钮", "添加按钮", "删除按钮"}) {
            EXPECT_FALSE(IsEnabled(button)) << button;
        }
    }

    ShopWindow shop_{kShop};
};

TEST_F(SingleItemEditor, ADoubleClickLoadsTheRowAndUnlocksTheButtons) {
    // Row 1 is kShop[1]: good 46767, count 5, price 500, discount 450, validity 86400.
    DoubleClickRow(1);
    EXPECT_EQ(TextOf("编辑框1"), "46767");
    EXPECT_EQ(TextOf("编辑框2"), "5");
    EXPECT_EQ(TextOf("编辑框3"), "500");
    EXPECT_EQ(TextOf("编辑框4"), "450");
    EXPECT_EQ(TextOf("编辑框13"), "86400");
    for (const char* unit : {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "排序按钮", "修改按钮",
                             "添加按钮", "删除按钮"}) {
        EXPECT_TRUE(IsEnabled(unit)) << unit;
    }
    // Loading a row into the editor writes nothing.
    EXPECT_EQ(shop_.Rows(), kShop);
}

TEST_F(SingleItemEditor, AddWithEmptyBoxesWritesAndInsertsTheDefaults) {
    KeepListAfterChanges();
    TypeText("编辑框1", "46708");
    for (auto box : {编辑框2, 编辑框3, 编辑框4, 编辑框13}) {
        box.SetText("");
    }
    Click("添加按钮");

    const std::vector<ShopTableRow> rows = shop_.Rows();
    ASSERT_EQ(rows.size(), kShop.size() + 1);
    const ShopTableRow added = rows.back();
    // Month and day × 100000 + second of the day + the item id.
    EXPECT_GE(added[0], 10'100'000 + 46708);
    EXPECT_LE(added[0], 123'186'399 + 46708);
    EXPECT_EQ((ShopTableRow{added[0], 1, 1, 2, 46708, 0, 0, 1, 188888, 1888, 0, 0, 0, 0, 0}),
              added);
    EXPECT_EQ(Gbk(WindowTitle()), Gbk("本条数据[46708]添加完毕!"));
    EXPECT_EQ(TextOf("编辑框13"), "0");
    ExpectEditorEmptiedAndLocked();
    // 选择框2 is ticked, so the list keeps its three rows.
    EXPECT_EQ(超级列表框1.RowCount(), 3);
}

TEST_F(SingleItemEditor, AddToTheHotSellCategoryFlagsTheRowAndReloads) {
    // 推荐 / 热销 is (1, 4); without the tick on 选择框2 the add is followed by a reload.
    shop_.OpenCategory(0, 2);
    TypeText("编辑框1", "50");
    TypeText("编辑框2", "3");
    TypeText("编辑框3", "900");
    TypeText("编辑框4", "800");
    编辑框13.SetText("3600");
    testing_support::TitleRecorder titles;
    Click("添加按钮");

    const ShopTableRow added = shop_.Rows().back();
    // The last column, the hot-sell flag, is 1 for this category.
    EXPECT_EQ((ShopTableRow{added[0], 1, 1, 4, 50, 0, 0, 3, 900, 800, 0, 0, 0, 3600, 1}), added);
    EXPECT_EQ(titles.Titles(),
              (std::vector<std::string>{"本条数据[50]添加完毕!", "读取中,请稍候   " + TitleText,
                                        "分类读取完毕! 共有1个商品  -" + TitleText}));
    EXPECT_EQ(超级列表框1.RowCount(), 1);
    // After the reload the editor is usable again for the next add.
    EXPECT_TRUE(IsEnabled("编辑框1"));
    EXPECT_TRUE(IsEnabled("添加按钮"));
}

TEST_F(SingleItemEditor, AddAsksForACategoryThenForAnId) {
    TypeText("编辑框1", "46708");
    CurrentCategory = {};  // as a category export leaves it
    Click("添加按钮");
    EXPECT_EQ(Gbk(LastMessage()), Gbk("请先点击需要添加到的商店菜单"));

    // The id check comes before any default is filled in, so 编辑框2 stays empty and nothing is
    // written.
    shop_.OpenCategory(0, 1);
    编辑框1.SetText("");
    编辑框2.SetText("");
    Click("添加按钮");
    EXPECT_EQ(Gbk(LastMessage()), Gbk("请输入ID"));
    EXPECT_EQ(TextOf("编辑框2"), "");
    EXPECT_EQ(shop_.Rows(), kShop);
}

// A box and a text that goes with it.
struct BoxText {
    platform::gui::EditBox box;
    const char* text;
};

TEST_F(SingleItemEditor, ModifyRefusesMissingInputAndChangesNothing) {
    // The price box is missing because an empty price gets a default, as the next tests show.
    const BoxText cases[] = {{编辑框1, "请输入ID"},
                             {编辑框2, "请输入数量"},
                             {编辑框4, "请输入出售价格"},
                             {编辑框13, "请输入商品有效期"}};
    for (const BoxText& c : cases) {
        DoubleClickRow(1);
        c.box.SetText("");
        Click("修改按钮");
        EXPECT_EQ(Gbk(LastMessage()), Gbk(c.text)) << c.box.Name();
        EXPECT_EQ(shop_.Rows(), kShop) << c.box.Name();
    }
}

// A value that does not fit the table's 32-bit columns is refused with a message naming its box,
// before any statement; the largest one that fits is taken.
TEST_F(SingleItemEditor, ABoxWithoutAWholeNumberIsRefusedBeforeAnyStatement) {
    // 2147483648 is one more than the largest 32-bit value.
    const BoxText names[] = {{编辑框1, "物品ID"},
                             {编辑框2, "数量"},
                             {编辑框3, "原价"},
                             {编辑框4, "折扣价"},
                             {编辑框13, "商品有效期"}};
    for (const char* button : {"添加按钮", "修改按钮"}) {
        for (const BoxText& c : names) {
            SCOPED_TRACE(testing::Message() << button << ", " << c.box.Name());
            DoubleClickRow(1);
            c.box.SetText("2147483648");
            Click(button);
            EXPECT_EQ(Gbk(LastMessage()),
                      Gbk(std::string(c.text) + "必须是-2147483648到2147483647之间的整数"));
            EXPECT_EQ(shop_.Rows(), kShop);
        }
    }

    // The largest 32-bit value goes into column 8, the price, of row 1.
    DoubleClickRow(1);
    编辑框3.SetText("2147483647");
    Click("修改按钮");
    std::vector<ShopTableRow> expected = kShop;
    expected[1][8] = 2147483647;
    EXPECT_EQ(shop_.Rows(), expected);
}

// The default price 188 appears in 编辑框3 although the empty discount then stops the modify with
// nothing written.
TEST_F(SingleItemEditor, ModifyWritesTheDefaultPriceBeforeItStopsAtTheDiscount) {
    DoubleClickRow(1);
    编辑框3.SetText("");
    编辑框4.SetText("");
    Click("修改按钮");
    EXPECT_EQ(Gbk(LastMessage()), Gbk("请输入出售价格"));
    EXPECT_EQ(TextOf("编辑框3"), "188");
    EXPECT_EQ(shop_.Rows(), kShop);
}

TEST_F(SingleItemEditor, ModifyChangesTheRowSelectedAtTheClick) {
    KeepListAfterChanges();
    // The boxes hold row 0's values, but the click on row 2 makes row 2, sort_idx 3, the target.
    DoubleClickRow(0);
    ClickRow(kList, 2);
    TypeText("编辑框2", "7");
    TypeText("编辑框3", "");
    Click("修改按钮");

    std::vector<ShopTableRow> expected = kShop;
    // Row 0's values with count 7 and the default price 188 replace the third row; its sort_idx
    // stays 3.
    expected[2] = {3, 1, 1, 2, 46708, 0, 0, 7, 188, 188, 0, 0, 0, 0, 0};
    EXPECT_EQ(shop_.Rows(), expected);
    EXPECT_EQ(Gbk(WindowTitle()), Gbk("本条数据[46708]修改完毕!"));
    ExpectEditorEmptiedAndLocked();
    // Column 3 still shows the old count 1.
    EXPECT_EQ(超级列表框1.CellText(2, 3), "1") << "no reload while 选择框2 is ticked";
}

TEST_F(SingleItemEditor, DeleteRemovesTheRowSelectedAtTheClickWithoutAsking) {
    // Row 1 of the list is sort_idx 2, good 46767.
    KeepListAfterChanges();
    DoubleClickRow(0);
    ClickRow(kList, 1);
    const std::string name = 超级列表框1.CellText(1, 1);
    Click("删除按钮");

    EXPECT_EQ(shop_.Rows(), (std::vector<ShopTableRow>{kShop[0], kShop[2], kShop[3]}));
    EXPECT_TRUE(shop_.Answers().MessageBoxes().empty());
    EXPECT_EQ(Gbk(WindowTitle()), Gbk("本条数据[" + name + "]删除完毕!"));
    EXPECT_EQ(超级列表框1.RowCount(), 3) << "the deleted row stays until a reload";
    ExpectEditorEmptiedAndLocked();

    // Without the tick the delete is followed by a reload, which leaves only the remaining row of
    // category (1, 2).
    Click("选择框2");
    DoubleClickRow(0);
    ClickRow(kList, 0);
    Click("删除按钮");
    EXPECT_EQ(超级列表框1.RowCount(), 1);
    EXPECT_EQ(Gbk(WindowTitle()), Gbk("分类读取完毕! 共有1个商品  -" + TitleText));
}

TEST_F(SingleItemEditor, ModifyAndDeleteWithoutASelectedRowChangeNothingAndSaySo) {
    DoubleClickRow(1);
    // No row selected, while the editor still holds row 1's values.
    超级列表框1.SetSelectedRow(-1);
    Click("修改按钮");
    EXPECT_EQ(Gbk(LastMessage()), Gbk("请先选择需要修改的商品"));
    Click("删除按钮");
    EXPECT_EQ(Gbk(LastMessage()), Gbk("请先选择需要删除的商品"));
    EXPECT_EQ(shop_.Rows(), kShop);
    // The editor keeps its values after both refusals.
    EXPECT_EQ(TextOf("编辑框1"), "46767");
}

// A statement that the database refuses is reported as failed, with the database's reason; the
// editor is emptied as after any change, and the failure stays in view after the reload.
TEST_F(SingleItemEditor, ARejectedStatementIsReportedAsAFailure) {
    for (const char* change : {"insert", "update", "delete"}) {
        // The triggers are created on the window's own connection and refuse every insert, update
        // and delete.
        ShopConnection->Execute(std::string("create trigger refuse_") + change + " before " +
                                change + " on item_shop begin select raise(abort, " +
                                "'item_shop is read-only'); end");
    }
    struct Case {
        const char* button;
        const char* action;
        int subjectColumn;  // add and modify name the item id, delete the list's item name
    };
    const Case cases[] = {
        {"添加按钮", "添加", 2}, {"修改按钮", "修改", 2}, {"删除按钮", "删除", 1}};
    for (const bool keepList : {true, false}) {
        // Click toggles the box, so it is clicked only when its state differs from the one wanted.
        if (选择框2.Ticked() != keepList) {
            KeepListAfterChanges();
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.button << (keepList ? ", no reload" : ""));
            // Reopened for each case, so the list and the editor start the same way every time.
            shop_.OpenCategory(0, 0);
            DoubleClickRow(1);
            const std::string status =
                "本条数据[" + 超级列表框1.CellText(1, c.subjectColumn) + "]" + c.action + "失败! ";
            testing_support::TitleRecorder titles;
            Click(c.button);
            const std::string title = WindowTitle();
            EXPECT_EQ(Gbk(title.substr(0, status.size())), Gbk(status));
            EXPECT_NE(title.find("item_shop is read-only"), std::string::npos) << title;
            EXPECT_EQ(std::count(titles.Titles().begin(), titles.Titles().end(),
                                 "分类读取完毕! 共有3个商品  -" + TitleText),
                      keepList ? 0 : 1);
            if (keepList) {
                ExpectEditorEmptiedAndLocked();
            }
        }
    }
    EXPECT_EQ(shop_.Rows(), kShop);
}

// A second program adds 46710 to 推荐 / 新品 (and renumbers, see the test below).
const char* const kAddGood =
    "insert into item_shop values (9,1,1,2,46710,0,0,1,18888,188,0,0,0,0,0)";

// A second program deletes, renumbers or moves the selected row between the double-click and the
// click, or adds a good and renumbers so that the row's sort_idx belongs to that good: the
// statement runs without error but changes no row, which is reported as not done, also after the
// reload, and nothing in the shop changes.
TEST_F(SingleItemEditor, AChangeOfARowThatNoLongerHoldsTheListedGoodChangesNothing) {
    struct Case {
        const char* meanwhile;
        const char* button;
        const char* action;
        int subjectColumn;  // modify names the item id, delete the list's item name
    };
    // After the add and renumbering, (1, 2) holds 46708, 46710, 46767 and 46857 as sort_idx 1 to
    // 4, so sort_idx 2 now belongs to 46710.
    const Case cases[] = {
        {"delete from item_shop where sort_idx = 2", "修改按钮", "修改", 2},
        {"delete from item_shop where sort_idx = 2", "删除按钮", "删除", 1},
        {"update item_shop set sort_idx = 12 where sort_idx = 2", "修改按钮", "修改", 2},
        {"update item_shop set sort_idx = 12 where sort_idx = 2", "删除按钮", "删除", 1},
        {kAddGood, "修改按钮", "修改", 2},
        {kAddGood, "删除按钮", "删除", 1},
        {"update item_shop set item_type = 21, sub_type = 22 where sort_idx = 2", "修改按钮",
         "修改", 2},
        {"update item_shop set item_type = 21, sub_type = 22 where sort_idx = 2", "删除按钮",
         "删除", 1},
    };
    for (const bool keepList : {true, false}) {
        if (选择框2.Ticked() != keepList) {
            KeepListAfterChanges();
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << c.meanwhile << ", " << c.button << (keepList ? ", no reload" : ""));
            // Earlier cases changed the shop, so each starts from kShop.
            RestoreShop();
            shop_.OpenCategory(0, 0);
            DoubleClickRow(1);
            // A changed price, so a matching modify would change the row.
            编辑框3.SetText("777");
            const std::string subject = 超级列表框1.CellText(1, c.subjectColumn);
            testing_support::RunOnShopFile(shop_.ShopFile(), c.meanwhile);
            // Compares pointers, which matches exactly the cases built from kAddGood.
            if (c.meanwhile == kAddGood) {
                testing_support::RenumberShopFile(shop_.ShopFile());
            }
            const std::vector<ShopTableRow> before = shop_.Rows();

            Click(c.button);

            EXPECT_EQ(Gbk(WindowTitle()),
                      Gbk("本条数据[" + subject + "]" + c.action +
                          "失败! 数据库的本分类中没有ID为2、物品ID为46767的商品, "
                          "列表读取后它已被改动或删除"));
            EXPECT_EQ(shop_.Rows(), before);
            const auto inCategory =
                std::count_if(before.begin(), before.end(),
                              [](const auto& row) { return row[2] == 1 && row[3] == 2; });
            // Without the tick the reload lists the category as the second program left it, two
            // rows after a delete or move and four after the add.
            EXPECT_EQ(超级列表框1.RowCount(), keepList ? 3 : inCategory);
        }
    }
}

// The modify is rejected and, while the window processes its messages, a second program renames
// the table, so that the reload fails as well: the title keeps both failures, the change's first,
// and does not pass the old list off as current.
TEST_F(SingleItemEditor, AFailedChangeFollowedByAFailedReloadShowsBoth) {
    // Refuses only updates, so the modify fails while the reload's select could still run.
    ShopConnection->Execute(
        "create trigger refuse_update before update on item_shop begin select raise(abort, "
        "'item_shop is read-only'); end");
    DoubleClickRow(1);
    // The modify button is disabled while the operation runs, which is when the table is renamed,
    // so the reload after the failure finds no item_shop.
    testing_support::ActionDuringOperation renameTable(
        [] { return !IsEnabled("修改按钮"); },
        [this] {
            testing_support::RunOnShopFile(shop_.ShopFile(),
                                           "alter table item_shop rename to item_shop_moved");
        });

    Click("修改按钮");

    ASSERT_TRUE(renameTable.Taken());
    const std::string title = WindowTitle();
    const std::string change = "本条数据[46767]修改失败! ";
    EXPECT_EQ(Gbk(title.substr(0, change.size())), Gbk(change));
    EXPECT_NE(title.find("item_shop is read-only"), std::string::npos) << title;
    // The reload failure comes after the change's reason, and the title still ends with three
    // spaces and TitleText.
    const std::size_t reload = title.find("  分类读取失败! ");
    ASSERT_NE(reload, std::string::npos) << title;
    EXPECT_GT(reload, title.find("item_shop is read-only"));
    EXPECT_EQ(Gbk(title.substr(title.size() - TitleText.size() - 3)), Gbk("   " + TitleText));
}

TEST_F(SingleItemEditor, FocusAndDoubleClickHandlersEmptyTheirBoxes) {
    // The click turns on the advanced mode.
    Click("选择框1");  // the range and list boxes are in the advanced part
    DoubleClickRow(0);
    for (const char* box : {"编辑框2", "编辑框3", "编辑框4", "编辑框10", "编辑框11"}) {
        ASSERT_NE(TextOf(box), "") << box;
        GiveFocus(box);
        EXPECT_EQ(TextOf(box), "") << box;
    }
    ASSERT_NE(TextOf("编辑框12"), "");
    DoubleClick("编辑框12");
    EXPECT_EQ(TextOf("编辑框12"), "");
    // The id box and the validity box keep their text when focused.
    GiveFocus("编辑框1");
    GiveFocus("编辑框13");
    EXPECT_EQ(TextOf("编辑框1"), "46708");
    EXPECT_EQ(TextOf("编辑框13"), "0");
}

TEST_F(SingleItemEditor, AdvancedModeShowsTheLowerPanelAndLocksTheIdBox) {
    Click("选择框1");
    EXPECT_FALSE(IsEnabled("编辑框1"));
    EXPECT_TRUE(IsEnabled("选择框5"));
    // The advanced mode enlarges 分组框2 to 232 × 564; leaving it brings the height back to 190.
    EXPECT_EQ(PlaceOf("分组框2").width, 232);
    EXPECT_EQ(PlaceOf("分组框2").height, 564);
    EXPECT_TRUE(IsShown("编辑框12"));

    DoubleClickRow(0);
    EXPECT_TRUE(IsEnabled("编辑框1"));

    Click("选择框6");
    // Each click on 选择框6 switches its caption between the two texts.
    EXPECT_EQ(Gbk(TextOf("选择框6")), Gbk("不过滤重复商品"));
    Click("选择框6");
    EXPECT_EQ(Gbk(TextOf("选择框6")), Gbk("过滤重复商品"));

    Click("选择框1");
    EXPECT_TRUE(IsEnabled("编辑框1"));
    EXPECT_FALSE(IsEnabled("选择框5"));
    EXPECT_EQ(PlaceOf("分组框2").height, 190);
    EXPECT_FALSE(IsShown("编辑框12"));
}

}  // namespace
