/*
 * Drives the shop window's category-change popup menu through the test operator and checks the
 * outcome by querying the shop file directly and by reading the window titles. Each test builds a
 * ShopWindow from rows, connects, opens a category by its tab pair, selects or ticks list rows,
 * and queues the menu path and any message-box answer before the right-click that consumes them.
 * Placement then reads item_type, sub_type and hot_sell back for a good, and TitleRecorder keeps
 * every title in order so the tests can check the order and counts of progress, renumbering and
 * reload messages. Triggers added to the shop file make the database reject chosen updates, and
 * statements run after the list was loaded change the file behind the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/units.h"
#include "shop/category_change.h"
#include "shop/category_table.h"
#include "shop/current_category.h"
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

// Four goods of 推荐 / 新品 (list rows 0 to 3, ids 1 to 4), one of 热销 and one of 宝石商店.
std::vector<ShopTableRow> SixGoods() {
    // The arguments are sort_idx, item_type, sub_type and item_guid: sort_idx 2 is item 102, and
    // only the first four goods sit in 1/2, so OpenCategory(0, 0) lists exactly them.
    return {ShopItem(1, 1, 2, 101), ShopItem(2, 1, 2, 102), ShopItem(3, 1, 2, 103),
            ShopItem(4, 1, 2, 104), ShopItem(5, 1, 4, 201), ShopItem(6, 11, 12, 301)};
}

// The row of item item_guid: (item_type, sub_type, hot_sell), or nothing.
std::vector<std::vector<long long>> Placement(const ShopWindow& shop, int itemGuid) {
    // Ordering by item_type and sub_type gives a copied good's two rows in a fixed order, 1/2
    // before 1/4; a deleted good gives an empty result.
    return testing_support::QueryShopFile(
        shop.ShopFile(), "select item_type, sub_type, hot_sell from item_shop where item_guid = " +
                             std::to_string(itemGuid) + " order by item_type, sub_type");
}

// The database rejects every change of the category of item 102.
void KeepItem102InPlace(const ShopWindow& shop) {
    // The trigger aborts with the text 'item 102 stays', which the failure tests look for in the
    // title to show the database's message is passed on; updates of other goods are untouched.
    testing_support::RunOnShopFile(shop.ShopFile(),
                                   "create trigger keep_102 before update of item_type on "
                                   "item_shop when old.item_guid = 102 begin select "
                                   "raise(abort, 'item 102 stays'); end");
}

// Right-clicks row and chooses the leaf of group under 商品分类变更.
void ChooseLeaf(ShopWindow& shop, int row, std::string_view group, std::string_view leaf) {
    // The menu path is queued first because the right-click opens the popup and that opening takes
    // the queued choice, the captions joined by slashes.
    shop.Answers().ChooseNextMenuItem("更换商品分类/商品分类变更/" + std::string(group) + "/" +
                                      std::string(leaf));
    testing_support::RightClickRow("超级列表框1", row);
}

// One good is carried through every leaf in table order, so each round reopens the category the
// previous leaf moved it to.
TEST(CategoryChange, EveryLeafMovesTheSelectedRowToItsCategory) {
    ShopWindow shop({ShopItem(1, 1, 2, 101)});
    shop.Connect();
    // The good starts in 1/2, the category of tabs 0 and 0; after each round these name the leaf
    // just used.
    int mainTab = 0;
    int subTab = 0;
    for (int main = 0; main < static_cast<int>(CategoryTable.size()); ++main) {
        const auto& category = CategoryTable[main];
        for (int sub = 0; sub < static_cast<int>(category.SubCategories.size()); ++sub) {
            const SubCategory& leaf = category.SubCategories[sub];
            SCOPED_TRACE(leaf.MoveHandler);
            shop.OpenCategory(mainTab, subTab);
            // Exactly one row in the reopened category confirms the previous move put the good
            // there.
            ASSERT_EQ(超级列表框1.RowCount(), 1);
            testing_support::ClickRow("超级列表框1", 0);
            // Only the leaf with sub_type 4 under item_type 1 asks whether to move or copy;
            // answering No moves, so the single row carries hot_sell 1 and no copy is left in the
            // old category.
            const bool hotSell = *category.ItemType == 1 && leaf.SubType == 4;
            if (hotSell) {
                shop.Answers().AnswerNextMessageBox(platform::gui::kIdNo);  // 否: move
            }

            ChooseLeaf(shop, 0, category.Caption, leaf.MenuCaption);

            EXPECT_EQ(
                Placement(shop, 101),
                (std::vector<std::vector<long long>>{{*category.ItemType, leaf.SubType, hotSell}}));
            mainTab = main;
            subTab = sub;
        }
    }
}

// A single ticked row that is not the selected one does not start a batch: only the selected row 0
// moves.
TEST(CategoryChange, OneTickedRowThatIsNotSelectedMovesTheSelectedRow) {
    ShopWindow shop(SixGoods());
    shop.Connect();
    shop.OpenCategory(0, 0);
    testing_support::ClickRow("超级列表框1", 0);
    testing_support::TickRows({2});

    ChooseLeaf(shop, 0, "法宝", "法宝商店");

    // 71/72 are the item_type and sub_type of the 法宝商店 leaf; item 103, ticked but not selected,
    // stays in 1/2.
    EXPECT_EQ(Placement(shop, 101), (std::vector<std::vector<long long>>{{71, 72, 0}}));
    EXPECT_EQ(Placement(shop, 103), (std::vector<std::vector<long long>>{{1, 2, 0}}));
}

// Three ticked rows all move while the selected but unticked row 2 stays; each row gets a progress
// title, then a single renumbering title follows and no single-change title appears.
TEST(CategoryChange, ThreeTickedRowsMoveOneByOneThenRenumberOnce) {
    ShopWindow shop(SixGoods());
    shop.Connect();
    shop.OpenCategory(0, 0);
    testing_support::ClickRow("超级列表框1", 2);  // selected, not ticked
    testing_support::TickRows({0, 1, 3});
    const std::vector<std::string> names = testing_support::ListedNames({0, 1, 3});
    testing_support::TitleRecorder titles;

    ChooseLeaf(shop, 2, "法宝", "法宝商店");

    for (const int guid : {101, 102, 104}) {
        EXPECT_EQ(Placement(shop, guid), (std::vector<std::vector<long long>>{{71, 72, 0}}));
    }
    EXPECT_EQ(Placement(shop, 103), (std::vector<std::vector<long long>>{{1, 2, 0}}));
    // The remaining count runs 2, 1, 0 out of 3, in the order of the ticked rows.
    const std::vector<std::string> progress = {"本条数据[" + names[0] + "]更换完毕!共3条.还剩2条",
                                               "本条数据[" + names[1] + "]更换完毕!共3条.还剩1条",
                                               "本条数据[" + names[2] + "]更换完毕!共3条.还剩0条"};
    const std::string renumbered = "物品序列号重新计算、保存完毕!   " + TitleText;
    const std::vector<std::string>& shown = titles.Titles();
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 4),
              (std::vector<std::string>{progress[0], progress[1], progress[2], renumbered}));
    EXPECT_EQ(testing_support::CountOf(titles, renumbered), 1);
    EXPECT_EQ(testing_support::CountOf(titles, "更换出售类型完毕!   " + TitleText), 0);
    // The renumbering reloads, and so does the change itself since 选择框2 is not ticked.
    EXPECT_EQ(testing_support::CountOf(titles, "读取中,请稍候   " + TitleText), 2);
    // After renumbering, sort_idx runs from 1 to the row count without gaps or repeats: with six
    // rows, the maximum is 6 and there are 6 distinct values.
    EXPECT_EQ(
        testing_support::NumberFromShopFile(shop.ShopFile(),
                                            "select max(sort_idx) = count(*) and "
                                            "count(distinct sort_idx) = count(*) from item_shop"),
        1);
}

TEST(CategoryChange, ThreeTickedRowsCopiedToHotSellGetTheNextRowNumbers) {
    ShopWindow shop(SixGoods());
    // The trigger logs every insert into the inserted table, and item 102 gets a batch price and
    // rent time so the test can check that a copy keeps those columns.
    testing_support::RunOnShopFile(
        shop.ShopFile(),
        "create table inserted (sort_idx, item_guid, item_type, sub_type, hot_sell);"
        "create trigger log_inserts after insert on item_shop begin insert into inserted values "
        "(new.sort_idx, new.item_guid, new.item_type, new.sub_type, new.hot_sell); end;"
        "update item_shop set batch_price = 777, rent_remain_sec = 3600 where item_guid = 102");
    shop.Connect();
    shop.OpenCategory(0, 0);
    testing_support::ClickRow("超级列表框1", 3);  // selected, not ticked
    testing_support::TickRows({0, 1, 2});
    shop.Answers().AnswerNextMessageBox(platform::gui::kIdYes);  // 是: copy

    ChooseLeaf(shop, 3, "推荐", "热销");

    // One question is asked for the whole batch, not one per row.
    ASSERT_EQ(shop.Answers().MessageBoxes().size(), 1u);
    const platform::gui::MessageBoxRequest& question = shop.Answers().MessageBoxes().front();
    EXPECT_EQ(Gbk(question.text),
              Gbk("     请选择热销商品移动方式\r\n\r\n按 “ 是 ” ,复制商品到热销。\r\n按 “ 否 ” "
                  ",移动商品到热销。"));
    EXPECT_EQ(Gbk(question.title), Gbk("请选择热销商品移动方式"));
    EXPECT_EQ(question.style, platform::gui::kMbYesNo);
    // The copies take sort_idx 7, 8 and 9, the numbers after the six existing rows, in the order
    // of the ticked rows, with sub_type 4 and hot_sell 1.
    EXPECT_EQ(testing_support::QueryShopFile(shop.ShopFile(), "select * from inserted"),
              (std::vector<std::vector<long long>>{
                  {7, 101, 1, 4, 1}, {8, 102, 1, 4, 1}, {9, 103, 1, 4, 1}}));
    // Each original stays in 1/2 with hot_sell 0 beside its copy.
    for (const int guid : {101, 102, 103}) {
        EXPECT_EQ(Placement(shop, guid),
                  (std::vector<std::vector<long long>>{{1, 2, 0}, {1, 4, 1}}));
    }
    EXPECT_EQ(testing_support::QueryShopFile(shop.ShopFile(),
                                             "select batch_price, rent_remain_sec from item_shop "
                                             "where item_guid = 102 and sub_type = 4"),
              (std::vector<std::vector<long long>>{{777, 3600}}));
    // Six goods plus three copies.
    EXPECT_EQ(shop.Rows().size(), 9u);
}

// With no row selected, the 热销 leaf still asks its question; for either answer no row changes, and
// the single-change and renumbering titles each appear once.
TEST(CategoryChange, HotSellLeafAsksAlsoWithNoRowAndThenChangesNothing) {
    for (const int answer : {platform::gui::kIdYes, platform::gui::kIdNo}) {
        ShopWindow shop(SixGoods());
        shop.Connect();
        shop.OpenCategory(0, 0);
        超级列表框1.SetSelectedRow(-1);
        shop.Answers().ChooseNextMenuItem("更换商品分类/商品分类变更/推荐/热销");
        shop.Answers().AnswerNextMessageBox(answer);
        testing_support::TitleRecorder titles;

        // The popup is opened directly because, with no selected row, there is no row to
        // right-click.
        ShowCategoryPopupMenu();

        EXPECT_EQ(shop.Answers().MessageBoxes().size(), 1u);
        EXPECT_EQ(shop.Rows(), SixGoods());
        EXPECT_EQ(testing_support::CountOf(titles, "更换出售类型完毕!   " + TitleText), 1);
        EXPECT_EQ(testing_support::CountOf(titles, "物品序列号重新计算、保存完毕!   " + TitleText),
                  1);
    }
}

// The trigger rejects only item 102, so 101 and 104 move; the closing title counts all 3 rows and
// the 1 failure and carries the database's message.
TEST(CategoryChange, RejectedMovesAreCountedInTheClosingTitle) {
    ShopWindow shop(SixGoods());
    KeepItem102InPlace(shop);
    shop.Connect();
    shop.OpenCategory(0, 0);
    testing_support::TickRows({0, 1, 3});
    testing_support::TitleRecorder titles;

    ChooseLeaf(shop, 0, "宝石", "宝石商店");

    EXPECT_EQ(Placement(shop, 101), (std::vector<std::vector<long long>>{{11, 12, 0}}));
    EXPECT_EQ(Placement(shop, 102), (std::vector<std::vector<long long>>{{1, 2, 0}}));
    EXPECT_EQ(Placement(shop, 104), (std::vector<std::vector<long long>>{{11, 12, 0}}));
    // The closing text is the last title shown, after the progress titles.
    const std::string last = testing_support::LastOf(titles);
    const std::string closing = "批量更换完毕!共3条,其中1条失败! ";
    EXPECT_EQ(Gbk(last.substr(0, closing.size())), Gbk(closing));
    EXPECT_NE(last.find("item 102 stays"), std::string::npos) << last;
}

// A single rejected move shows no success title; the failure title comes last, after the reloads,
// and ends with three spaces and TitleText.
TEST(CategoryChange, RejectedSingleMoveIsReportedAfterTheReloads) {
    ShopWindow shop(SixGoods());
    KeepItem102InPlace(shop);
    shop.Connect();
    shop.OpenCategory(0, 0);
    testing_support::ClickRow("超级列表框1", 1);
    testing_support::TitleRecorder titles;

    ChooseLeaf(shop, 1, "宝石", "宝石商店");

    EXPECT_EQ(Placement(shop, 102), (std::vector<std::vector<long long>>{{1, 2, 0}}));
    EXPECT_EQ(testing_support::CountOf(titles, "更换出售类型完毕!   " + TitleText), 0);
    const std::string last = testing_support::LastOf(titles);
    const std::string failed = "更换出售类型失败! ";
    EXPECT_EQ(Gbk(last.substr(0, failed.size())), Gbk(failed));
    EXPECT_NE(last.find("item 102 stays"), std::string::npos) << last;
    EXPECT_EQ(Gbk(last.substr(last.size() - TitleText.size() - 3)), Gbk("   " + TitleText));
}

// A second operator deletes or renumbers the row with sort_idx 2 (item 102) after the list was
// loaded: its move or copy runs without changing a row and is reported as failed, alone or
// among ticked rows.
TEST(CategoryChange, ARowGoneMeanwhileIsReportedAsFailed) {
    const std::string deleteIt = "delete from item_shop where sort_idx = 2";
    const std::string renumberIt = "update item_shop set sort_idx = 12 where sort_idx = 2";
    const std::string gone =
        "数据库的本分类中没有ID为2、物品ID为102的商品, 列表读取后它已被改动或删除";
    const std::string single = "更换出售类型失败! " + gone + "   ";
    const std::string ticked = "批量更换完毕!共3条,其中1条失败! " + gone;
    // meanwhile and closing refer to the strings above, which outlive the array of cases.
    struct Case {
        bool tickRows;  // rows 0 to 2 ticked, else row 1 selected alone
        const char* group;
        const char* leaf;
        const std::string& meanwhile;
        bool titled;  // the closing text ends with TitleText
        const std::string& closing;
    };
    // Both the single and the ticked form are run with a move and with a copy, each paired with a
    // deletion or a renumbering of sort_idx 2.
    const Case cases[] = {
        {false, "宝石", "宝石商店", deleteIt, true, single},
        {false, "推荐", "热销", renumberIt, true, single},
        {true, "宝石", "宝石商店", renumberIt, false, ticked},
        {true, "推荐", "热销", deleteIt, false, ticked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.leaf << ", " << c.meanwhile << (c.tickRows ? ", ticked" : ""));
        ShopWindow shop(SixGoods());
        shop.Connect();
        shop.OpenCategory(0, 0);
        if (c.tickRows) {
            testing_support::TickRows({0, 1, 2});
        } else {
            testing_support::ClickRow("超级列表框1", 1);
        }
        testing_support::RunOnShopFile(shop.ShopFile(), c.meanwhile);
        // Only the 热销 leaf asks a question, so only that leaf uses this answer.
        shop.Answers().AnswerNextMessageBox(platform::gui::kIdYes);  // 热销: copy
        testing_support::TitleRecorder titles;

        ChooseLeaf(shop, 1, c.group, c.leaf);

        EXPECT_EQ(Gbk(testing_support::LastOf(titles)),
                  Gbk(c.closing + (c.titled ? TitleText : "")));
        using Placements = std::vector<std::vector<long long>>;
        // After the deletion item 102 has no row; after the renumbering to sort_idx 12 it keeps
        // its one row in 1/2, so the copy added nothing either.
        const Placements expected = c.meanwhile == deleteIt ? Placements() : Placements{{1, 2, 0}};
        EXPECT_EQ(Placement(shop, 102), expected);
    }
}

// A second program adds item 100 and renumbers: sort_idx 2, which the list shows for 102, is
// 101's by now. Neither a move nor a copy of list row 1 touches 101, nor 102.
TEST(CategoryChange, AGoodThatTookTheListedSortIdxIsLeftAlone) {
    // The inserted good 100 takes sort_idx 9 in 1/2, and renumbering then moves 101 to sort_idx 2;
    // neither 101 nor 102 may change, and the title names the row as gone, as in the test above.
    for (const char* leaf : {"宝石商店", "热销"}) {
        SCOPED_TRACE(leaf);
        ShopWindow shop(SixGoods());
        shop.Connect();
        shop.OpenCategory(0, 0);
        testing_support::ClickRow("超级列表框1", 1);
        testing_support::RunOnShopFile(shop.ShopFile(),
                                       "insert into item_shop values "
                                       "(9,1,1,2,100,0,0,1,18888,188,0,0,0,0,0)");
        testing_support::RenumberShopFile(shop.ShopFile());
        shop.Answers().AnswerNextMessageBox(platform::gui::kIdYes);  // 热销: copy
        testing_support::TitleRecorder titles;

        // Each leaf is reached through the group that holds it: 热销 under 推荐, 宝石商店 under 宝石.
        ChooseLeaf(shop, 1, leaf == std::string("热销") ? "推荐" : "宝石", leaf);

        for (const int itemGuid : {101, 102}) {
            EXPECT_EQ(Placement(shop, itemGuid), (std::vector<std::vector<long long>>{{1, 2, 0}}))
                << itemGuid;
        }
        EXPECT_EQ(Gbk(testing_support::LastOf(titles)),
                  Gbk("更换出售类型失败! 数据库的本分类中没有ID为2、物品ID为102的商品, "
                      "列表读取后它已被改动或删除   " +
                      TitleText));
    }
}

// The trigger aborts every sort_idx update, so the move itself succeeds while the renumbering
// after it fails.
TEST(CategoryChange, RejectedRenumberingStaysInViewAfterAMove) {
    ShopWindow shop(SixGoods());
    testing_support::RunOnShopFile(shop.ShopFile(),
                                   "create trigger keep_order before update of sort_idx on "
                                   "item_shop begin select raise(abort, 'order is frozen'); end");
    shop.Connect();
    shop.OpenCategory(0, 0);
    testing_support::ClickRow("超级列表框1", 0);
    testing_support::TitleRecorder titles;

    ChooseLeaf(shop, 0, "宝石", "宝石商店");

    EXPECT_EQ(Placement(shop, 101), (std::vector<std::vector<long long>>{{11, 12, 0}}));
    const std::string last = testing_support::LastOf(titles);
    const std::string failed = "物品序列号重新计算失败! ";
    EXPECT_EQ(Gbk(last.substr(0, failed.size())), Gbk(failed));
    EXPECT_NE(last.find("order is frozen"), std::string::npos) << last;
    EXPECT_EQ(超级列表框1.RowCount(), 3) << "the renumbering's reload shows the move";
    EXPECT_EQ(testing_support::CountOf(titles, "读取中,请稍候   " + TitleText), 2)
        << "the move reloads once more after the renumbering's reload";
}

// A tab click that arrives in the middle of the pass must be handled only after the batch has
// finished.
TEST(CategoryChange, ClickOnAnotherTabDuringTheBatchRunsAfterIt) {
    ShopWindow shop(SixGoods());
    shop.Connect();
    shop.OpenCategory(0, 0);
    // The click fires only once 101 has left 1/2 and 103 has not, so it falls in the middle of the
    // pass.
    testing_support::TickRows({0, 1, 2});
    // Only while the pass runs: the first row moved, the last not yet.
    testing_support::ActionDuringOperation clickTab(
        [&shop] { return Placement(shop, 101)[0][0] == 71 && Placement(shop, 103)[0][0] == 1; },
        [] { testing_support::ClickTab("高级选择夹1", 1); });  // 宝石
    testing_support::TitleRecorder titles;

    ChooseLeaf(shop, 0, "法宝", "法宝商店");

    // Taken shows that the click really happened during the pass.
    ASSERT_TRUE(clickTab.Taken());
    for (const int guid : {101, 102, 103}) {
        EXPECT_EQ(Placement(shop, guid), (std::vector<std::vector<long long>>{{71, 72, 0}}));
    }
    // CurrentCategory ends on 11/12, the first sub-category of the clicked 宝石 tab, so the click
    // was still handled.
    EXPECT_EQ(Gbk(CurrentCategory.ItemType + "," + CurrentCategory.SubType), Gbk("11,12"));
    // The click's reload comes after the renumbering title, so it waited for the batch to end.
    EXPECT_GT(testing_support::IndexOf(titles, "读取中,请稍候   " + TitleText),
              testing_support::IndexOf(titles, "物品序列号重新计算、保存完毕!   " + TitleText));
    // Three reloads: the renumbering's, the change's own (选择框2 is not ticked), and the click's.
    EXPECT_EQ(testing_support::CountOf(titles, "读取中,请稍候   " + TitleText), 3);
}

}  // namespace
