/*
 * Tests RenumberOnSortButton, which numbers sort_idx 1, 2, 3… over the whole item_shop table in
 * the order of item type, sub type and item id, whatever category is open. After each run a
 * scratch table item_shop0 exists and is empty. Success adds one title and the category is
 * reloaded even with 选择框2 ticked; a refused update leaves sort_idx as it was and puts the failure
 * with the database's reason in the last title. Keys and ScratchTables read the shop file
 * directly, and ClickSortButton makes the sort button usable before clicking it.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "shop/renumbering.h"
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

const std::string kRenumbered = "物品序列号重新计算、保存完毕!   ";

// (sort_idx, item_type, sub_type, item_guid) of every row, ordered by sort_idx.
std::vector<std::array<long long, 4>> Keys(const std::vector<ShopTableRow>& rows) {
    std::vector<std::array<long long, 4>> keys;
    for (const auto& row : rows) {
        keys.push_back({row[0], row[2], row[3], row[4]});
    }
    return keys;
}

// Counts tables named item_shop0 in sqlite_master, so the result is 1 when the scratch table
// exists and 0 when it does not.
long long ScratchTables(const testing_support::ShopWindow& shop) {
    return testing_support::NumberFromShopFile(
        shop.ShopFile(), "select count(*) from sqlite_master where name = 'item_shop0'");
}

// Clicks 排序按钮, which the first double-click on a row makes available.
void ClickSortButton() {
    testing_support::DoubleClick("超级列表框1", 0);
    testing_support::Click("排序按钮");
}

// Expected order, keyed by (item_type, sub_type, item_guid): (1,4,10) twice, (1,4,30), (1,5,20),
// (11,12,500), (21,22,5), (71,72,5), numbered 1 to 7; the old values, provisional ones above 3
// million included, play no part.
TEST(RenumberSortIndex, NumbersTheWholeTableInCategoryOrderAndReloads) {
    // Duplicates, gaps and provisional values; two rows equal in all three keys.
    testing_support::ShopWindow shop({ShopItem(3516001, 11, 12, 500), ShopItem(7, 1, 5, 20),
                                      ShopItem(7, 1, 4, 30), ShopItem(1, 1, 4, 10),
                                      ShopItem(3516002, 1, 4, 10), ShopItem(2, 71, 72, 5),
                                      ShopItem(9, 21, 22, 5)});
    shop.Connect();
    shop.OpenCategory(0, 2);  // 推荐 / 热销
    // The reload that ends the renumbering happens also with 选择框2 ticked.
    testing_support::Click("选择框2");
    testing_support::TitleRecorder titles;

    ClickSortButton();

    // The two rows equal in all three keys get 1 and 2, in either order, since Keys cannot tell
    // them apart.
    EXPECT_EQ(Keys(shop.Rows()), (std::vector<std::array<long long, 4>>{{1, 1, 4, 10},
                                                                        {2, 1, 4, 10},
                                                                        {3, 1, 4, 30},
                                                                        {4, 1, 5, 20},
                                                                        {5, 11, 12, 500},
                                                                        {6, 21, 22, 5},
                                                                        {7, 71, 72, 5}}));
    EXPECT_EQ(ScratchTables(shop), 1);
    EXPECT_EQ(
        testing_support::NumberFromShopFile(shop.ShopFile(), "select count(*) from item_shop0"), 0);
    // Exactly one success title, and at least one title after it, which is the reload of the
    // category.
    ASSERT_EQ(testing_support::CountOf(titles, kRenumbered + TitleText), 1);
    EXPECT_GT(static_cast<int>(titles.Titles().size()),
              testing_support::IndexOf(titles, kRenumbered + TitleText) + 1)
        << "the category is reloaded after the renumbering";
    // The open category 推荐 / 热销 is (1, 4), whose three rows are now numbered 1, 2 and 3.
    std::set<std::string> listedIds;
    for (int row = 0; row < 超级列表框1.RowCount(); ++row) {
        listedIds.insert(超级列表框1.CellText(row, 0));
    }
    EXPECT_EQ(listedIds, (std::set<std::string>{"1", "2", "3"}));
}

TEST(RenumberSortIndex, LaterRunsRenumberAndLeaveTheScratchTableEmpty) {
    testing_support::ShopWindow shop({ShopItem(5, 1, 2, 20), ShopItem(6, 1, 2, 10)});
    shop.Connect();
    shop.OpenCategory(0, 0);
    ClickSortButton();
    // Copies the row of good 20 and gives the copy a provisional sort_idx, as a row added after
    // the first run would have.
    testing_support::RunOnShopFile(shop.ShopFile(),
                                   "insert into item_shop select * from item_shop where "
                                   "item_guid = 20; update item_shop set sort_idx = 3516009 "
                                   "where item_guid = 20");
    testing_support::TitleRecorder titles;

    testing_support::Click("排序按钮");

    // Good 10 comes first again, and the two rows of good 20 get 2 and 3.
    EXPECT_EQ(Keys(shop.Rows()),
              (std::vector<std::array<long long, 4>>{{1, 1, 2, 10}, {2, 1, 2, 20}, {3, 1, 2, 20}}));
    EXPECT_EQ(ScratchTables(shop), 1);
    EXPECT_EQ(
        testing_support::NumberFromShopFile(shop.ShopFile(), "select count(*) from item_shop0"), 0);
    // The scratch table's creation fails from the second run on; that is not reported.
    EXPECT_EQ(testing_support::CountOf(titles, kRenumbered + TitleText), 1);
}

TEST(RenumberSortIndex, EmptyTableStillReportsAndReloads) {
    // With an empty shop there is no row to double-click, so the handler is called directly.
    testing_support::ShopWindow shop;
    shop.Connect();
    shop.OpenCategory(0, 0);
    testing_support::TitleRecorder titles;

    RenumberOnSortButton();

    EXPECT_TRUE(shop.Rows().empty());
    EXPECT_EQ(ScratchTables(shop), 1);
    ASSERT_EQ(testing_support::CountOf(titles, kRenumbered + TitleText), 1);
    // The reload's first title comes right after the success title.
    EXPECT_EQ(testing_support::IndexOf(titles, kRenumbered + TitleText) + 1,
              testing_support::IndexOf(titles, "读取中,请稍候   " + TitleText));
}

TEST(RenumberSortIndex, RejectedRenumberingIsReportedAfterTheReloadAndKeepsSortIdx) {
    // The trigger aborts every update of sort_idx, so the renumbering fails partway and leaves the
    // old values.
    testing_support::ShopWindow shop({ShopItem(8, 1, 2, 20), ShopItem(9, 1, 2, 10)});
    testing_support::RunOnShopFile(shop.ShopFile(),
                                   "create trigger keep_order before update of sort_idx on "
                                   "item_shop begin select raise(abort, 'order is frozen'); end");
    shop.Connect();
    shop.OpenCategory(0, 0);
    testing_support::TitleRecorder titles;

    ClickSortButton();

    EXPECT_EQ(Keys(shop.Rows()),
              (std::vector<std::array<long long, 4>>{{8, 1, 2, 20}, {9, 1, 2, 10}}));
    // No success title; the failure is the last title, so it is shown after the reload, and it
    // carries the trigger's message before three spaces and TitleText.
    EXPECT_EQ(testing_support::CountOf(titles, kRenumbered + TitleText), 0);
    ASSERT_FALSE(titles.Titles().empty());
    const std::string last = titles.Titles().back();
    const std::string failed = "物品序列号重新计算失败! ";
    EXPECT_EQ(Gbk(last.substr(0, failed.size())), Gbk(failed));
    EXPECT_NE(last.find("order is frozen"), std::string::npos) << last;
    EXPECT_EQ(Gbk(last.substr(last.size() - TitleText.size() - 3)), Gbk("   " + TitleText));
    EXPECT_NE(testing_support::IndexOf(titles, "读取中,请稍候   " + TitleText), -1)
        << "the category is reloaded";
}

}  // namespace
