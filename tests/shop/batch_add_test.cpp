/*
 * Drives the shop window's 批量添加 button end to end through the GUI operator and checks the
 * item_shop rows, progress titles, message boxes and panel state it leaves behind. The
 * BatchAddTest fixture seeds a shop with two goods and pins the local clock, so provisional
 * sort_idx values can be predicted. Its helpers put the panel in advanced mode and fill either the
 * id list in 编辑框12 or the range in 编辑框10 and 编辑框11. Cases cover default values, skipped and
 * malformed lines, the duplicate filter, emptying the category, a locked database,
 * trigger-rejected inserts, 32-bit bounds and clicks made while the batch runs. IsDigitsOrDots and
 * IsItemAbsentFromCategory are also tested directly at the end.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/clock/clock.h"
#include "platform/gui/units.h"
#include "shop/batch_operations.h"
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

// The clock reads 14 December, 10:00:00: ProvisionalSortIndex(k) is 121400000 + 36000 + k.
constexpr long long kProvisionalBase = 121'436'000;

// Five ids, each on a line ending in CR LF. 46708 is already in 推荐 / 新品 and 46767 in 宝石商店, so the
// list meets an existing row in either category. Line k of the list gets the provisional sort_idx
// kProvisionalBase + k.
const std::string kDesignList = "46708\r\n46767\r\n46857\r\n46158\r\n46797\r\n";

// A shop with 推荐 / 新品 open and the panel in advanced mode, on a fixed clock.
class BatchAddTest : public ::testing::Test {
protected:
    // The default rows put 46708 in item_type 1 / sub_type 2 (推荐 / 新品) and 46767 in 11 / 12
    // (宝石商店), as CategoryRows reads them back. The second row comes back with sort_idx 2,
    // batch_price 18888 and batch_discount_price 188.
    explicit BatchAddTest(std::vector<ShopTableRow> rows = {ShopItem(1, 1, 2, 46708),
                                                            ShopItem(2, 11, 12, 46767)})
        : shop(std::move(rows)) {
        // Every batch in these tests reads this fixed local time, which is what makes the
        // provisional sort_idx values equal kProvisionalBase + k.
        platform::SetLocalDateTimeSourceForTesting(
            [] { return platform::LocalDateTime{2026, 12, 14, 348, 10, 0, 0}; });
    }
    // An empty source gives later tests the real clock again; without this, the fixed time would
    // carry over past this fixture.
    ~BatchAddTest() override { platform::SetLocalDateTimeSourceForTesting({}); }

    // mainTab and subTab index the two tab strips: 0, 0 is 推荐 / 新品, 1, 0 is 宝石 / 宝石商店, 1, 1 is 宝石
    // / 宝石加工 and 0, 2 is 推荐 / 热销, as the calls below use them.
    void OpenWithAdvancedMode(int mainTab = 0, int subTab = 0) {
        shop.Connect();
        shop.OpenCategory(mainTab, subTab);
        // A plain click toggles the box, so this assumes 选择框1 starts unticked. Tests that run
        // several batches tick it again with SetTick, because a finished batch unticks it.
        testing_support::Click("选择框1");
    }

    // Ticks or unticks a check box by clicking it when needed.
    static void SetTick(const platform::gui::CheckBox& box, std::string_view name, bool ticked) {
        // Goes through Click rather than setting the state, so the form's own click handling runs.
        // Nothing is clicked when the box already has the wanted state, since a click would flip
        // it.
        if (box.Ticked() != ticked) {
            testing_support::Click(name);
        }
    }

    // Ticking 选择框5 makes the batch take its ids from 编辑框12, and 选择框6 is the duplicate filter. The
    // list text is set directly, not typed.
    void UseList(const std::string& list, bool filterDuplicates) {
        SetTick(选择框5, "选择框5", true);
        SetTick(选择框6, "选择框6", filterDuplicates);
        编辑框12.SetText(list);
    }

    // Leaves 选择框5 untouched, so a range only takes effect while 选择框5 is unticked. A list batch
    // leaves 选择框5 ticked, so the caller must untick it first. Head and tail are inclusive: 48965
    // to 48992 gives 28 ids.
    void UseRange(const std::string& head, const std::string& tail, bool filterDuplicates) {
        SetTick(选择框6, "选择框6", filterDuplicates);
        testing_support::TypeText("编辑框10", head);
        testing_support::TypeText("编辑框11", tail);
    }

    // (sort_idx, item_guid, batch_size, batch_price, batch_discount_price, rent_remain_sec,
    // hot_sell, in_use) of the rows of a category, by item_guid and sort_idx.
    std::vector<std::vector<long long>> CategoryRows(int itemType, int subType) {
        // Ordering by item_guid, then sort_idx, puts repeated ids in a fixed order. Each inner
        // vector follows the select list, so row[0] is sort_idx and row[1] is item_guid.
        return testing_support::QueryShopFile(
            shop.ShopFile(),
            "select sort_idx, item_guid, batch_size, batch_price, batch_discount_price, "
            "rent_remain_sec, hot_sell, in_use from item_shop where item_type = " +
                std::to_string(itemType) + " and sub_type = " + std::to_string(subType) +
                " order by item_guid, sort_idx");
    }

    std::vector<long long> CategoryGuids(int itemType, int subType) {
        std::vector<long long> guids;
        for (const auto& row : CategoryRows(itemType, subType)) {
            guids.push_back(row[1]);
        }
        return guids;
    }

    // Checks the whole table, not one category: the sort_idx values must be exactly 1 to count(*)
    // with no repeats. Three rows at 1, 2, 3 pass; 1, 2, 2 fails on the distinct count and 1, 2, 4
    // fails on the maximum.
    bool IsRenumbered() {
        return testing_support::NumberFromShopFile(
                   shop.ShopFile(),
                   "select min(sort_idx) = 1 and max(sort_idx) = count(*) and "
                   "count(distinct sort_idx) = count(*) from item_shop") == 1;
    }

    ShopWindow shop;
};

// Without a current category the batch stops at a single message box. The emptied value boxes are
// not refilled with defaults, and no row is written.
TEST_F(BatchAddTest, WithoutACategoryOnlyAsksForOne) {
    OpenWithAdvancedMode();
    CurrentCategory = {};  // as a category export leaves it
    for (const char* box : {"编辑框2", "编辑框3", "编辑框4"}) {
        testing_support::GiveFocus(box);  // empties it
    }

    testing_support::Click("批量添加");

    ASSERT_EQ(shop.Answers().MessageBoxes().size(), 1u);
    EXPECT_EQ(Gbk(shop.Answers().MessageBoxes()[0].text), Gbk("请先点击需要添加到的商店菜单"));
    EXPECT_EQ(Gbk(shop.Answers().MessageBoxes()[0].title), Gbk(""));
    EXPECT_EQ(shop.Answers().MessageBoxes()[0].style, platform::gui::kMbOk);
    EXPECT_EQ(Gbk(编辑框2.Text() + 编辑框3.Text() + 编辑框4.Text()), Gbk(""));
    EXPECT_EQ(shop.Rows().size(), 2u);
}

// No duplicate filter and no renumbering here. So 46767 is added again beside the existing row,
// and every new row keeps its provisional sort_idx.
TEST_F(BatchAddTest, DesignListWithDefaultsInsertsFiveRowsAndResetsThePanel) {
    OpenWithAdvancedMode(1, 0);  // 宝石 / 宝石商店, which holds 46767
    UseList(kDesignList, false);
    for (const char* box : {"编辑框2", "编辑框3", "编辑框4"}) {
        testing_support::GiveFocus(box);
    }
    testing_support::TypeText("编辑框13", "99");
    testing_support::Click("选择框2");  // no renumbering: the provisional sort_idx stay
    testing_support::TitleRecorder titles;

    testing_support::Click("批量添加");

    // The three emptied boxes come back as 1, 188 and 1. These become the batch_size, batch_price
    // and batch_discount_price of all five new rows, while the existing 46767 keeps 18888 and 188.
    // The 99 typed into 编辑框13 leaves rent_remain_sec at 0.
    EXPECT_EQ(Gbk(编辑框2.Text() + "," + 编辑框3.Text() + "," + 编辑框4.Text()), Gbk("1,188,1"));
    // sort_idx, item_guid, batch_size, batch_price, discount, rent_remain_sec, hot_sell, in_use
    EXPECT_EQ(CategoryRows(11, 12), (std::vector<std::vector<long long>>{
                                        {kProvisionalBase + 4, 46158, 1, 188, 1, 0, 0, 1},
                                        {kProvisionalBase + 1, 46708, 1, 188, 1, 0, 0, 1},
                                        {2, 46767, 1, 18888, 188, 0, 0, 1},
                                        {kProvisionalBase + 2, 46767, 1, 188, 1, 0, 0, 1},
                                        {kProvisionalBase + 5, 46797, 1, 188, 1, 0, 0, 1},
                                        {kProvisionalBase + 3, 46857, 1, 188, 1, 0, 0, 1}}));
    // Each line counts down in the title, then the closing text.
    EXPECT_EQ(titles.Titles(),
              (std::vector<std::string>{
                  "本条数据[46708]添加完毕!共5条.还剩4条", "本条数据[46767]添加完毕!共5条.还剩3条",
                  "本条数据[46857]添加完毕!共5条.还剩2条", "本条数据[46158]添加完毕!共5条.还剩1条",
                  "本条数据[46797]添加完毕!共5条.还剩0条", "批量添加完毕共添加5个!  "}));
    // After the batch the panel leaves advanced mode: 选择框1 is unticked, 编辑框1 is enabled again and
    // 分组框2 is back to 232 by 190. 选择框5 keeps its tick.
    EXPECT_FALSE(选择框1.Ticked());
    EXPECT_TRUE(testing_support::IsEnabled("编辑框1"));
    EXPECT_EQ(testing_support::PlaceOf("分组框2").width, 232);
    EXPECT_EQ(testing_support::PlaceOf("分组框2").height, 190);
    EXPECT_TRUE(选择框5.Ticked());
}

TEST_F(BatchAddTest, SkippedLinesStillCountForTheLineNumber) {
    OpenWithAdvancedMode(1, 1);  // 宝石 / 宝石加工, empty
    // These lines are rejected: the empty line, 46 767 with its inner space, abc, the full-width
    // digits and +46158. 46.0 is accepted as 46. The box text afterwards has lost the first line's
    // leading spaces and the blank lines at the end.
    UseList("  46708\r\n\r\n46 767\r\nabc\r\n４６８５７\r\n46857\r\n+46158\r\n46.0\r\n \r\n", true);
    testing_support::Click("选择框2");

    testing_support::Click("批量添加");

    EXPECT_EQ(Gbk(编辑框12.Text()),
              Gbk("46708\r\n\r\n46 767\r\nabc\r\n４６８５７\r\n46857\r\n+46158\r\n46.0"));
    const auto rows = CategoryRows(11, 13);
    std::vector<std::vector<long long>> sortAndGuid;
    for (const auto& row : rows) {
        sortAndGuid.push_back({row[0], row[1]});
    }
    EXPECT_EQ(sortAndGuid, (std::vector<std::vector<long long>>{{kProvisionalBase + 8, 46},
                                                                {kProvisionalBase + 1, 46708},
                                                                {kProvisionalBase + 6, 46857}}));
}

// One run of the duplicate table. emptyFirst ticks 选择框7, which empties the category before adding.
// guids are the item_guid values of 推荐 / 新品 afterwards, and inserted is the count the closing
// title reports.
struct DuplicateCase {
    const char* name;
    std::string list;
    bool filter;
    bool emptyFirst;
    std::vector<long long> guids;  // of 推荐 / 新品 afterwards
    int inserted;
    std::vector<std::string> outcomes;  // of each line, in the progress titles
};

TEST_F(BatchAddTest, DuplicateFilterAndEmptyingTheCategory) {
    const std::vector<DuplicateCase> cases = {
        {"filter",
         "46708\r\n46767\r\n46767",
         true,
         false,
         {46708, 46767},
         1,
         {"[46708]已跳过!", "[46767]添加完毕!", "[46767]已跳过!"}},
        {"no filter",
         "46708\r\n46767\r\n46767",
         false,
         false,
         {46708, 46708, 46767, 46767},
         3,
         {"[46708]添加完毕!", "[46767]添加完毕!", "[46767]添加完毕!"}},
        {"emptied, filter",
         "46708\r\n46767\r\n46767",
         true,
         true,
         {46708, 46767},
         2,
         {"[46708]添加完毕!", "[46767]添加完毕!", "[46767]已跳过!"}},
        {"emptied, nothing passes", "x\r\n-1", true, true, {}, 0, {"[x]已跳过!", "[-1]已跳过!"}},
    };
    OpenWithAdvancedMode();
    for (const DuplicateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same two rows, so no case sees another's inserts. With no
        // column list, the fifteen values fill item_shop's columns in table order.
        testing_support::RunOnShopFile(shop.ShopFile(),
                                       "delete from item_shop; insert into item_shop values "
                                       "(1, 1, 1, 2, 46708, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0), "
                                       "(2, 1, 11, 12, 46767, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0)");
        // A finished batch unticks 选择框1, while 选择框7 and 选择框2 keep whatever the previous case left.
        // So all three are set explicitly in every round.
        SetTick(选择框1, "选择框1", true);
        SetTick(选择框7, "选择框7", c.emptyFirst);
        SetTick(选择框2, "选择框2", true);
        UseList(c.list, c.filter);
        testing_support::TitleRecorder titles;

        testing_support::Click("批量添加");

        EXPECT_EQ(CategoryGuids(1, 2), c.guids);
        EXPECT_EQ(CategoryGuids(11, 12), std::vector<long long>{46767});
        std::vector<std::string> expected;
        // Rebuilds the countdown. For three lines, the first title is 本条数据 + outcome + 共3条.还剩2条
        // and the last ends in 还剩0条. The closing text with the inserted count follows.
        const auto lines = static_cast<int>(c.outcomes.size());
        for (int line = 0; line < lines; ++line) {
            expected.push_back("本条数据" + c.outcomes[line] + "共" + std::to_string(lines) +
                               "条.还剩" + std::to_string(lines - line - 1) + "条");
        }
        expected.push_back("批量添加完毕共添加" + std::to_string(c.inserted) + "个!  ");
        EXPECT_EQ(titles.Titles(), expected);
    }
}

// A list of only blanks trims to nothing, and the batch stops before emptying the category. No
// title is written, the panel stays in advanced mode and both rows remain, the first still at
// sort_idx 1.
TEST_F(BatchAddTest, BlankListChangesNothingEvenWithEmptying) {
    OpenWithAdvancedMode();
    UseList(" \r\n  \r\n", true);
    testing_support::Click("选择框7");
    testing_support::TitleRecorder titles;

    testing_support::Click("批量添加");

    EXPECT_EQ(Gbk(编辑框12.Text()), Gbk(""));
    EXPECT_TRUE(titles.Titles().empty());
    EXPECT_TRUE(选择框1.Ticked());
    EXPECT_EQ(shop.Rows().size(), 2u);
    EXPECT_EQ(shop.Rows()[0][0], 1);
}

// Another program holds the shop's write lock when the batch is to empty the category, and lets
// it go as soon as the batch writes a title: the goods still on sale get nothing added beside
// them, and the title says why.
TEST_F(BatchAddTest, ACategoryThatCouldNotBeEmptiedGetsNothingAdded) {
    OpenWithAdvancedMode();
    UseList(kDesignList, false);
    testing_support::Click("选择框7");
    testing_support::Click("选择框2");
    // The second connection's begin immediate takes the write lock before the click, so the
    // batch's attempt to empty the category meets a locked database.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(shop.ShopFile().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "begin immediate; update item_shop set cur_num=1", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    const std::string before = testing_support::WindowTitle();
    // The predicate compares against the title read just before the click. So the lock is held
    // through the emptying and released at the first title the batch writes.
    testing_support::ActionDuringOperation release(
        [&before] { return testing_support::WindowTitle() != before; },
        [other] { sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr); });

    testing_support::Click("批量添加");

    // A second rollback covers a run in which the action never fired. Its result is ignored, so a
    // rollback with no open transaction changes nothing here.
    sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Only the seeded 46708 is left: none of the five ids was added once the emptying failed, even
    // though the lock was gone by then.
    EXPECT_EQ(CategoryGuids(1, 2), std::vector<long long>{46708});
    const std::string title = testing_support::WindowTitle();
    const std::string closing = "批量添加失败! 清空小类失败! ";
    EXPECT_EQ(Gbk(title.substr(0, closing.size())), Gbk(closing));
    // The closing title carries the database's own error text, which names the lock.
    EXPECT_NE(title.find("locked"), std::string::npos) << title;
}

struct RangeCase {
    std::string head;
    std::string tail;
    int inserted;
};

// With renumbering left on, every case ends with sort_idx 1 to count(*), even when nothing was
// added. The single seeded row starts at sort_idx 5, so IsRenumbered can only pass after a
// renumbering.
TEST_F(BatchAddTest, RangesInsertAscendingIdsAndRenumber) {
    const std::vector<RangeCase> cases = {
        {"48965", "48992", 28}, {"5", "3", 0}, {"7", "7", 1}, {"", "3", 0}};
    OpenWithAdvancedMode();
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.head + "-" + c.tail);
        testing_support::RunOnShopFile(shop.ShopFile(),
                                       "delete from item_shop; insert into item_shop values "
                                       "(5, 1, 1, 2, 46708, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0)");
        SetTick(选择框1, "选择框1", true);
        UseRange(c.head, c.tail, false);
        testing_support::TitleRecorder titles;

        testing_support::Click("批量添加");

        std::vector<long long> expected;
        // When nothing is expected the loop body never runs, so std::stoll is never called on an
        // empty head.
        for (long long id = c.inserted == 0 ? 0 : std::stoll(c.head);
             static_cast<int>(expected.size()) < c.inserted; ++id) {
            expected.push_back(id);
        }
        expected.push_back(46708);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(CategoryGuids(1, 2), expected);
        // One progress title per id of the range, then the closing text.
        const int closing =
            testing_support::IndexOf(titles, "批量添加完毕共" + std::to_string(c.inserted) +
                                                 "个!  " + c.head + "-" + c.tail);
        // The closing title sits at index inserted, so exactly one progress title per id came
        // before it. Its text ends with head-tail, such as 48965-48992.
        EXPECT_EQ(closing, c.inserted);
        if (c.inserted > 0) {
            EXPECT_EQ(Gbk(titles.Titles()[closing - 1]),
                      Gbk("本条数据[" + c.tail + "]添加完毕!共" + std::to_string(c.inserted) +
                          "条.还剩0条"));
        }
        // The renumbering writes its own title after the range, even when no id was added.
        EXPECT_NE(testing_support::IndexOf(titles, "物品序列号重新计算、保存完毕!   " + TitleText),
                  -1);
        EXPECT_TRUE(IsRenumbered());
        EXPECT_FALSE(选择框1.Ticked());
    }
}

// In 推荐 / 热销 (item_type 1, sub_type 4) new rows get hot_sell 1 and rent_remain_sec 0, even with
// 3600 in 编辑框13. In a range, k is the id itself, so 100 and 101 get kProvisionalBase + 100 and
// kProvisionalBase + 101.
TEST_F(BatchAddTest, RowsAddedToHotSellAreMarkedAndPermanent) {
    OpenWithAdvancedMode(0, 2);  // 推荐 / 热销
    testing_support::TypeText("编辑框13", "3600");
    UseRange("100", "101", true);
    testing_support::Click("选择框2");

    testing_support::Click("批量添加");

    EXPECT_EQ(CategoryRows(1, 4), (std::vector<std::vector<long long>>{
                                      {kProvisionalBase + 100, 100, 1, 18888, 188, 0, 1, 1},
                                      {kProvisionalBase + 101, 101, 1, 18888, 188, 0, 1, 1}}));
}

TEST_F(BatchAddTest, RejectedInsertsAreCountedInTheClosingTitle) {
    // The trigger aborts only inserts of 46767. So four of the five lines are added, and 46708
    // ends up twice in 推荐 / 新品: once seeded and once added.
    testing_support::RunOnShopFile(shop.ShopFile(),
                                   "create trigger ban_46767 before insert on item_shop when "
                                   "new.item_guid = 46767 begin select raise(abort, 'item "
                                   "46767 is banned'); end");
    OpenWithAdvancedMode();
    UseList(kDesignList, false);
    testing_support::TitleRecorder titles;

    testing_support::Click("批量添加");

    EXPECT_EQ(CategoryGuids(1, 2), (std::vector<long long>{46158, 46708, 46708, 46797, 46857}));
    ASSERT_GE(titles.Titles().size(), 7u);
    EXPECT_EQ(Gbk(titles.Titles()[1]), Gbk("本条数据[46767]添加失败!共5条.还剩3条"));
    // Titles 0 to 4 are the five countdown lines, so index 5 is the first closing title, and its
    // failure note carries the trigger's message. The renumbering then writes its own title, after
    // which the closing title is shown again as the last one.
    const std::string closing = titles.Titles()[5];
    const std::string start = "批量添加完毕共添加4个!  另有1个添加失败! ";
    EXPECT_EQ(Gbk(closing.substr(0, start.size())), Gbk(start));
    EXPECT_NE(closing.find("item 46767 is banned"), std::string::npos) << closing;
    EXPECT_NE(testing_support::IndexOf(titles, "物品序列号重新计算、保存完毕!   " + TitleText), -1);
    EXPECT_EQ(Gbk(titles.Titles().back()), Gbk(closing)) << "stays in view after the renumbering";
}

TEST_F(BatchAddTest, ARangeWhoseEveryInsertIsRefusedSaysSoAfterTheRenumbering) {
    // With every insert refused the rows stay as seeded. A range's closing title shows 0 added,
    // head-tail and the failure count, and it is still the last title after the renumbering.
    testing_support::RunOnShopFile(shop.ShopFile(),
                                   "create trigger refuse_all before insert on item_shop begin "
                                   "select raise(abort, 'item_shop is read-only'); end");
    OpenWithAdvancedMode();
    UseRange("10", "12", false);
    testing_support::TitleRecorder titles;

    testing_support::Click("批量添加");

    EXPECT_EQ(shop.Rows().size(), 2u);
    const std::string closing = "批量添加完毕共0个!  10-12  另有3个添加失败! ";
    EXPECT_EQ(Gbk(testing_support::LastOf(titles).substr(0, closing.size())), Gbk(closing));
    EXPECT_NE(testing_support::IndexOf(titles, "物品序列号重新计算、保存完毕!   " + TitleText), -1);
}

// Ids and bounds that are no whole numbers of 32 bits are not sent and count as failed adds;
// a value box that holds none stops the batch before any statement.
TEST_F(BatchAddTest, IdsThatAreNoWholeNumbersAreNotSentAndCountAsFailed) {
    OpenWithAdvancedMode(1, 1);  // 宝石 / 宝石加工, empty
    // Lines that pass IsDigitsOrDots but are not whole 32-bit numbers count as failed: 1.2.3, ...,
    // 1.5, and 99999999999, which is above 2147483647. 46.0 is whole and goes in as 46. The
    // closing title names the first failure.
    UseList("1.2.3\r\n...\r\n1.5\r\n99999999999\r\n46.0\r\n46708", false);
    testing_support::Click("选择框2");
    testing_support::TitleRecorder titles;
    // Only 46.0 and 46708 are whole numbers of 32 bits.
    const auto addAndExpectOnly46And46708 = [&](const std::string& title) {
        testing_support::Click("批量添加");
        EXPECT_EQ(CategoryGuids(11, 13), (std::vector<long long>{46, 46708}));
        EXPECT_EQ(Gbk(testing_support::LastOf(titles)), Gbk(title));
    };

    addAndExpectOnly46And46708(
        "批量添加完毕共添加2个!  另有4个添加失败! 物品ID "
        "1.2.3必须是-2147483648到2147483647之间的整数");

    // The batch unticked 选择框1 and left 选择框5 ticked, so both are reset before switching to a range.
    // A tail out of range fails the whole range as one failed add, and nothing new is inserted.
    SetTick(选择框1, "选择框1", true);
    SetTick(选择框5, "选择框5", false);
    UseRange("1", "99999999999", false);
    addAndExpectOnly46And46708(
        "批量添加完毕共0个!  1-99999999999  另有1个添加失败! "
        "ID尾必须是-2147483648到2147483647之间的整数");

    SetTick(选择框1, "选择框1", true);
    UseRange("1", "2", false);
    // 2147483648 is one above the largest 32-bit value. A value box out of range stops the batch
    // before any statement, with a message box naming 原价, so the category keeps only 46 and 46708.
    编辑框3.SetText("2147483648");
    testing_support::Click("批量添加");

    ASSERT_EQ(shop.Answers().MessageBoxes().size(), 1u);
    EXPECT_EQ(Gbk(shop.Answers().MessageBoxes()[0].text),
              Gbk("原价必须是-2147483648到2147483647之间的整数"));
    EXPECT_EQ(CategoryGuids(11, 13), (std::vector<long long>{46, 46708}));
}

// A tab click made while the batch runs waits until the batch ends. All 28 ids go into 推荐 / 新品 and
// 宝石商店 is untouched. Only afterwards does the click switch CurrentCategory to 11 / 12 and reload.
TEST_F(BatchAddTest, ClickOnAnotherTabDuringTheBatchRunsAfterIt) {
    OpenWithAdvancedMode();
    UseRange("48965", "48992", false);
    testing_support::Click("选择框2");
    // Only while the batch runs: some of its 28 rows added, not all.
    testing_support::ActionDuringOperation clickTab(
        [this] {
            const long long rows = testing_support::NumberFromShopFile(
                shop.ShopFile(), "select count(*) from item_shop");
            // The count must be above the two seeded rows and below 30, which is 2 + 28, so the
            // click lands mid-batch.
            return rows > 2 && rows < 30;
        },
        [] { testing_support::ClickTab("高级选择夹1", 1); });  // 宝石
    testing_support::TitleRecorder titles;

    testing_support::Click("批量添加");

    ASSERT_TRUE(clickTab.Taken());
    EXPECT_EQ(CategoryGuids(1, 2).size(), 29u);
    EXPECT_TRUE(CategoryGuids(11, 12) == std::vector<long long>{46767});
    EXPECT_EQ(Gbk(CurrentCategory.ItemType + "," + CurrentCategory.SubType), Gbk("11,12"));
    const int closing = testing_support::IndexOf(titles, "批量添加完毕共28个!  48965-48992");
    ASSERT_NE(closing, -1);
    // The tab's reload title comes after the batch's closing title.
    EXPECT_GT(testing_support::IndexOf(titles, "读取中,请稍候   " + TitleText), closing);
}

// A click on 批量添加 or another operation's button while the batch runs is dropped, as by a
// disabled button: the batch runs once, and nothing else starts.
TEST_F(BatchAddTest, AnOperationClickedDuringTheBatchDoesNotRun) {
    // 选择框2 is clicked once, so no renumbering follows and the closing title is still the window
    // title at the end.
    OpenWithAdvancedMode();
    testing_support::Click("选择框2");
    for (const char* button : {"批量添加", "批量删除", "导入商城"}) {
        SCOPED_TRACE(button);
        // Emptying the table each round lets the final count of 28 show that only one batch ran.
        testing_support::RunOnShopFile(shop.ShopFile(), "delete from item_shop");
        SetTick(选择框1, "选择框1", true);
        UseRange("48965", "48992", false);
        const auto rows = [this] {
            return testing_support::NumberFromShopFile(shop.ShopFile(),
                                                       "select count(*) from item_shop");
        };
        // The click is made while 3 to 27 of the 28 rows exist, so it falls inside the batch.
        testing_support::ActionDuringOperation clickAgain(
            [&rows] { return rows() > 2 && rows() < 28; },
            [button] { testing_support::Click(button); });

        testing_support::Click("批量添加");

        ASSERT_TRUE(clickAgain.Taken());
        EXPECT_EQ(rows(), 28);
        EXPECT_TRUE(shop.Answers().MessageBoxes().empty()) << "no other operation asked anything";
        EXPECT_EQ(Gbk(testing_support::WindowTitle()), Gbk("批量添加完毕共28个!  48965-48992"));
    }
}

TEST(IsDigitsOrDots, AcceptsOnlyAsciiDigitsAndDots) {
    // Only the characters are checked. The empty string fails, while ., 4.6.7 and 46708 all pass,
    // so whether a line is a whole number is decided later. Spaces, signs, letters, a trailing CR,
    // full-width digits and commas all fail.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"", false},    {"0", true},     {"46708", true}, {"4.6.7", true}, {".", true},
        {" 1", false},  {"1 ", false},   {"+1", false},   {"-1", false},   {"1a", false},
        {"1\r", false}, {"４６", false}, {"1,2", false},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(IsDigitsOrDots(text), expected) << text;
    }
}

TEST(IsItemAbsentFromCategory, CountsInTheGivenCategoryAndTakesAFailedCountAsPresent) {
    ShopWindow shop({ShopItem(1, 1, 2, 46708), ShopItem(2, 11, 12, 46767)});
    shop.Connect();

    // Absence is per category: 46708 counts as present in 1 / 2 but absent in 1 / 3.
    EXPECT_FALSE(IsItemAbsentFromCategory(1, 2, 46708));
    EXPECT_TRUE(IsItemAbsentFromCategory(1, 2, 46767));
    EXPECT_TRUE(IsItemAbsentFromCategory(1, 3, 46708));
    ShopConnection->Close();
    // Once the connection is closed the count fails, and the function answers false, as if the
    // item were present.
    EXPECT_FALSE(IsItemAbsentFromCategory(1, 2, 46767));
}

}  // namespace
