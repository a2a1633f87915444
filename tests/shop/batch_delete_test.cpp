/*
 * Drives the shop window's 批量删除 button, which deletes the ticked rows of the list. Each test
 * checks the rows left in item_shop, the countdown titles, the list and the panel afterwards.
 * Goods seeds five goods in 推荐 / 新品 and one in 宝石商店. OpenWithAdvancedMode opens 推荐 / 新品 with the
 * panel in advanced mode, and Guids reads the ids that remain. The cases cover too few ticks, a
 * pass with and without reload, deletes that a trigger refuses or that match no row, and a tab
 * click made during the pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/units.h"
#include "shop_window_probe.h"
#include "support/gbk_text.h"
#include "support/gui_operator.h"
#include "support/shop_window.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace {

using testing_support::Gbk;
using testing_support::ShopItem;
using testing_support::ShopTableRow;
using testing_support::ShopWindow;

// Five goods of 推荐 / 新品 (list rows 0 to 4, ids 1 to 5) and one of 宝石商店.
std::vector<ShopTableRow> Goods() {
    // The first argument is the row's sort_idx, which the failure title calls its ID. So list rows
    // 0 to 4 hold ids 101 to 105 at sort_idx 1 to 5, and 301 sits at sort_idx 6.
    return {ShopItem(1, 1, 2, 101), ShopItem(2, 1, 2, 102), ShopItem(3, 1, 2, 103),
            ShopItem(4, 1, 2, 104), ShopItem(5, 1, 2, 105), ShopItem(6, 11, 12, 301)};
}

// The item ids left in item_shop, by sort_idx.
std::vector<long long> Guids(const ShopWindow& shop) {
    std::vector<long long> guids;
    for (const auto& row : shop.Rows()) {
        // Column 4 of a table row is item_guid.
        guids.push_back(row[4]);
    }
    return guids;
}

// A shop with 推荐 / 新品 open and the panel in advanced mode.
void OpenWithAdvancedMode(ShopWindow& shop) {
    shop.Connect();
    shop.OpenCategory(0, 0);
    testing_support::Click("选择框1");
}

TEST(BatchDeleteTicked, FewerThanTwoTicksOnlyShowTheMessage) {
    for (const std::vector<int>& ticked : {std::vector<int>{}, std::vector<int>{3}}) {
        ShopWindow shop(Goods());
        OpenWithAdvancedMode(shop);
        // Row 3 is selected but that counts as no tick. Zero ticks and one tick fail alike:
        // nothing is deleted, the button stays enabled and the panel stays in advanced mode.
        testing_support::ClickRow("超级列表框1", 3);
        testing_support::TickRows(ticked);

        testing_support::Click("批量删除");

        ASSERT_EQ(shop.Answers().MessageBoxes().size(), 1u);
        const platform::gui::MessageBoxRequest& box = shop.Answers().MessageBoxes()[0];
        EXPECT_EQ(Gbk(box.text), Gbk("多选模式请至少选择2个物品[打勾的]"));
        EXPECT_EQ(Gbk(box.title), Gbk("多选操作数量错误"));
        EXPECT_EQ(box.style, platform::gui::kMbOk);
        EXPECT_EQ(shop.Rows(), Goods());
        EXPECT_TRUE(testing_support::IsEnabled("批量删除"));
        EXPECT_TRUE(选择框1.Ticked());
    }
}

TEST(BatchDeleteTicked, DeletesTheTickedRowsCountingDownThenReloads) {
    ShopWindow shop(Goods());
    OpenWithAdvancedMode(shop);
    testing_support::ClickRow("超级列表框1", 2);  // selected, not ticked
    // Ticks, not the selection, decide what goes. Rows 0, 1 and 4 (101, 102 and 105) are deleted,
    // and the selected row 2 stays.
    testing_support::TickRows({0, 1, 4});
    const std::vector<std::string> names = testing_support::ListedNames({0, 1, 4});
    bool buttonAvailableDuringPass = true;
    // Fires once one row is gone, to read the button's state in the middle of the pass.
    testing_support::ActionDuringOperation lookAtButton(
        [&shop] { return shop.Rows().size() == Goods().size() - 1; },
        [&] { buttonAvailableDuringPass = testing_support::IsEnabled("批量删除"); });
    testing_support::TitleRecorder titles;

    testing_support::Click("批量删除");

    EXPECT_EQ(Guids(shop), (std::vector<long long>{103, 104, 301}));
    ASSERT_TRUE(lookAtButton.Taken());
    EXPECT_FALSE(buttonAvailableDuringPass);
    EXPECT_TRUE(testing_support::IsEnabled("批量删除"));
    EXPECT_FALSE(选择框1.Ticked());
    EXPECT_EQ(testing_support::PlaceOf("分组框2").height, 564) << "the panel keeps its size";
    const std::vector<std::string>& shown = titles.Titles();
    ASSERT_GE(shown.size(), 4u);
    // The countdown uses the names the list showed before the pass, and the reload title follows.
    // After the reload the list holds the two goods left in 推荐 / 新品.
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 4),
              (std::vector<std::string>{"本条数据[" + names[0] + "]删除完毕!共3条.还剩2条",
                                        "本条数据[" + names[1] + "]删除完毕!共3条.还剩1条",
                                        "本条数据[" + names[2] + "]删除完毕!共3条.还剩0条",
                                        "读取中,请稍候   " + TitleText}));
    EXPECT_EQ(超级列表框1.RowCount(), 2);
}

TEST(BatchDeleteTicked, WithoutReloadTheDeletedRowsStayListed) {
    ShopWindow shop(Goods());
    OpenWithAdvancedMode(shop);
    // Clicking 选择框2 turns the reload off. So the list keeps all five rows, and the last title is
    // the final countdown line.
    testing_support::Click("选择框2");
    testing_support::TickRows({1, 3});
    const std::vector<std::string> names = testing_support::ListedNames({3});
    testing_support::TitleRecorder titles;

    testing_support::Click("批量删除");

    EXPECT_EQ(Guids(shop), (std::vector<long long>{101, 103, 105, 301}));
    EXPECT_EQ(超级列表框1.RowCount(), 5);
    ASSERT_FALSE(titles.Titles().empty());
    EXPECT_EQ(Gbk(titles.Titles().back()), Gbk("本条数据[" + names[0] + "]删除完毕!共2条.还剩0条"));
}

// The countdown says which row failed; the closing title counts it and gives the reason.
TEST(BatchDeleteTicked, RejectedDeletesAreCountedInTheClosingTitle) {
    ShopWindow shop(Goods());
    // The trigger refuses only the delete of 102, and the pass goes on to the next row.
    testing_support::RunOnShopFile(shop.ShopFile(),
                                   "create trigger keep_102 before delete on item_shop when "
                                   "old.item_guid = 102 begin select raise(abort, 'item 102 "
                                   "stays'); end");
    OpenWithAdvancedMode(shop);
    testing_support::TickRows({0, 1, 2});
    const std::vector<std::string> names = testing_support::ListedNames({0, 1, 2});
    testing_support::TitleRecorder titles;

    testing_support::Click("批量删除");

    EXPECT_EQ(Guids(shop), (std::vector<long long>{102, 104, 105, 301}));
    const std::string countdown[] = {"本条数据[" + names[0] + "]删除完毕!共3条.还剩2条",
                                     "本条数据[" + names[1] + "]删除失败!共3条.还剩1条",
                                     "本条数据[" + names[2] + "]删除完毕!共3条.还剩0条"};
    // Each countdown title must appear after the previous one, so the rows are handled in list
    // order.
    int previous = -1;
    for (int row = 0; row < 3; ++row) {
        const int at = testing_support::IndexOf(titles, countdown[row]);
        EXPECT_GT(at, previous) << "row " << row;
        previous = at;
    }
    ASSERT_FALSE(titles.Titles().empty());
    const std::string last = titles.Titles().back();
    const std::string closing = "批量删除完毕!共3条,其中1条失败! ";
    EXPECT_EQ(Gbk(last.substr(0, closing.size())), Gbk(closing));
    EXPECT_NE(last.find("item 102 stays"), std::string::npos) << last;
}

// A second operator renumbers a ticked row before the click: its delete runs without error but
// changes no row, and is counted as failed.
TEST(BatchDeleteTicked, ARowRenumberedMeanwhileCountsAsFailed) {
    ShopWindow shop(Goods());
    OpenWithAdvancedMode(shop);
    testing_support::TickRows({0, 1, 2});
    // 102 moves from sort_idx 2 to 12 after the ticks, so the delete for that ticked row, keyed by
    // sort_idx 2 and item 102, matches nothing. Guids then lists 102 last, since it now sorts
    // after 301.
    testing_support::RunOnShopFile(shop.ShopFile(),
                                   "update item_shop set sort_idx = 12 where sort_idx = 2");
    testing_support::TitleRecorder titles;

    testing_support::Click("批量删除");

    EXPECT_EQ(Guids(shop), (std::vector<long long>{104, 105, 301, 102}));
    EXPECT_EQ(Gbk(testing_support::LastOf(titles)),
              Gbk("批量删除完毕!共3条,其中1条失败! 数据库的本分类中没有ID为2、物品ID为102的商品, "
                  "列表读取后它已被改动或删除"));
}

TEST(BatchDeleteTicked, ClickOnAnotherTabDuringThePassRunsAfterIt) {
    ShopWindow shop(Goods());
    OpenWithAdvancedMode(shop);
    testing_support::TickRows({0, 1, 2, 3});
    // names holds the name of row 3, the last ticked row, for the final countdown line.
    const std::vector<std::string> names = testing_support::ListedNames({3});
    // Only while the pass runs: some of the four rows deleted, not all.
    testing_support::ActionDuringOperation clickTab(
        [&shop] { return shop.Rows().size() < Goods().size() && shop.Rows().size() > 2; },
        [] { testing_support::ClickTab("高级选择夹1", 1); });  // 宝石
    testing_support::TitleRecorder titles;

    testing_support::Click("批量删除");

    ASSERT_TRUE(clickTab.Taken());
    // All four ticked rows of the list as it was are deleted, none of the other category; the
    // tab's reload comes after the pass and its own reload.
    EXPECT_EQ(Guids(shop), (std::vector<long long>{105, 301}));
    const int lastProgress =
        testing_support::IndexOf(titles, "本条数据[" + names[0] + "]删除完毕!共4条.还剩0条");
    ASSERT_NE(lastProgress, -1);
    // CountOf finds exactly two reload titles, and IndexOf finds the first of them, which must
    // follow the final countdown line.
    EXPECT_EQ(testing_support::CountOf(titles, "读取中,请稍候   " + TitleText), 2);
    EXPECT_GT(testing_support::IndexOf(titles, "读取中,请稍候   " + TitleText), lastProgress);
    // After the tab's reload the list shows 宝石's one good, with 301 in column 2.
    EXPECT_EQ(超级列表框1.RowCount(), 1);
    EXPECT_EQ(Gbk(超级列表框1.CellText(0, 2)), Gbk("301"));
}

}  // namespace
