/*
 * Tests how tab clicks on 高级选择夹1 and 高级选择夹2, and direct calls to RefreshCategoryView and
 * ReloadAfterImport, load a category into 超级列表框1, enable the sub tabs, set CurrentCategory and the
 * window title. Every good in OneRowPerCategory has an item id built from its codes, so the ids
 * shown in the list prove which category was loaded. CurrentCategory is a global, so the fixture
 * clears it before and after each test, and LoadedCategory reads it as item_type/sub_type.
 */
#include "shop/category_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shop/category_table.h"
#include "shop/current_category.h"
#include "support/gbk_text.h"
#include "support/gui_operator.h"
#include "support/shop_window.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

using testing_support::ClickTab;
using testing_support::Gbk;
using testing_support::IsEnabled;
using testing_support::IsShown;
using testing_support::IsTabEnabled;
using testing_support::ShopItem;
using testing_support::ShopTableRow;
using testing_support::ShopWindow;
using testing_support::WindowTitle;

namespace {

// One row in every category, its item id 1000 + item_type * 100 + sub_type.
std::vector<ShopTableRow> OneRowPerCategory() {
    std::vector<ShopTableRow> rows;
    for (const MainCategory& main : CategoryTable) {
        for (const SubCategory& sub : main.SubCategories) {
            // For example, 61/65 gives 1000 + 6100 + 65 = 7165, and 81/81 gives 9181; sort_idx
            // counts up from 1.
            const int guid = 1000 + *main.ItemType * 100 + sub.SubType;
            rows.push_back(ShopItem(static_cast<long long>(rows.size()) + 1, *main.ItemType,
                                    sub.SubType, guid));
        }
    }
    return rows;
}

std::string ShownGuids() {
    std::string guids;
    for (int row = 0; row < 超级列表框1.RowCount(); ++row) {
        // Column 2 holds the item id; the ids are joined with commas in list order.
        guids += (guids.empty() ? "" : ",") + 超级列表框1.CellText(row, 2);
    }
    return guids;
}

std::string LoadedCategory() {
    // Both fields are strings, so a cleared CurrentCategory reads as "/".
    return CurrentCategory.ItemType + "/" + CurrentCategory.SubType;
}

class CategoryView : public testing::Test {
protected:
    void SetUp() override { CurrentCategory = {}; }
    void TearDown() override { CurrentCategory = {}; }
};

TEST_F(CategoryView, EveryTabPairLoadsItsCategory) {
    ShopWindow shop(OneRowPerCategory());
    shop.Connect();
    for (int mainTab = 0; mainTab < static_cast<int>(CategoryTable.size()); ++mainTab) {
        const MainCategory* main = MainCategoryWithGoods(mainTab);
        if (main == nullptr) {
            continue;
        }
        const int subCount = static_cast<int>(main->SubCategories.size());
        for (int subTab = 0; subTab < subCount; ++subTab) {
            SCOPED_TRACE(testing::Message() << "tabs " << mainTab << ", " << subTab);
            shop.OpenCategory(mainTab, subTab);
            const SubCategory& sub = main->SubCategories[subTab];
            const std::string codes =
                std::to_string(*main->ItemType) + "/" + std::to_string(sub.SubType);
            EXPECT_EQ(LoadedCategory(), codes);
            EXPECT_EQ(ShownGuids(), std::to_string(1000 + *main->ItemType * 100 + sub.SubType));
            EXPECT_EQ(Gbk(WindowTitle()), Gbk("分类读取完毕! 共有1个商品  -" + TitleText));
            // Only the first subCount sub tabs are enabled.
            for (int tab = 0; tab < SubTabCount; ++tab) {
                EXPECT_EQ(IsTabEnabled("高级选择夹2", tab), tab < subCount) << "sub tab " << tab;
            }
            EXPECT_EQ(Gbk(高级选择夹2.TabCaption(subTab)), Gbk(std::string(sub.Caption)));
        }
    }
}

// Before any category is opened the list is hidden; clicking tab 9 loads VIP's single
// sub-category, 81/81, and enables the check boxes while the about tab stays locked.
TEST_F(CategoryView, AClickOnAMainTabLoadsItsFirstSubCategory) {
    ShopWindow shop(OneRowPerCategory());
    shop.Connect();
    EXPECT_FALSE(IsShown("超级列表框1"));
    shop.OpenCategory(7, 3);
    ASSERT_EQ(LoadedCategory(), "61/65");

    ClickTab("高级选择夹1", 9);
    EXPECT_TRUE(IsShown("超级列表框1"));
    EXPECT_TRUE(IsShown("高级选择夹2"));
    EXPECT_EQ(高级选择夹2.CurrentTab(), 0);
    EXPECT_EQ(LoadedCategory(), "81/81");
    EXPECT_EQ(ShownGuids(), "9181");
    EXPECT_EQ(Gbk(高级选择夹2.TabCaption(0)), Gbk("VIP"));
    for (int tab = 1; tab < SubTabCount; ++tab) {
        EXPECT_FALSE(IsTabEnabled("高级选择夹2", tab)) << tab;
    }
    EXPECT_FALSE(IsTabEnabled("高级选择夹1", AboutTab));
    EXPECT_TRUE(IsEnabled("选择框1"));
    EXPECT_TRUE(IsEnabled("选择框2"));
}

// A click on a tab that is current already raises no tab-changed event: the view still ends on
// what the strips show, and a click on the current sub tab reloads it.
TEST_F(CategoryView, AClickOnTheCurrentTabLoadsWhatTheStripsShow) {
    ShopWindow shop(OneRowPerCategory());
    shop.Connect();
    shop.OpenCategory(0, 3);
    ASSERT_EQ(LoadedCategory(), "1/5");

    // Main tab 0 is current already, yet the click still sets the sub tab back to 0 and loads 1/2.
    ClickTab("高级选择夹1", 0);

    EXPECT_EQ(高级选择夹2.CurrentTab(), 0);
    EXPECT_EQ(LoadedCategory(), "1/2");
    EXPECT_EQ(ShownGuids(), "1102");
    EXPECT_EQ(Gbk(WindowTitle()), Gbk("分类读取完毕! 共有1个商品  -" + TitleText));

    // A second good in 1/2 with id 777, added behind the list, shows that the click on the current
    // sub tab reloads from the file.
    testing_support::RunOnShopFile(shop.ShopFile(),
                                   "insert into item_shop values "
                                   "(99, 1, 1, 2, 777, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0)");
    ClickTab("高级选择夹2", 0);

    EXPECT_EQ(LoadedCategory(), "1/2");
    EXPECT_EQ(ShownGuids(), "1102,777");
    EXPECT_EQ(Gbk(WindowTitle()), Gbk("分类读取完毕! 共有2个商品  -" + TitleText));
}

// When the reload runs before the sub tab is set back to 0, a sub tab beyond the new main
// category's count loads nothing and leaves the list and CurrentCategory as they were.
TEST_F(CategoryView, ASubTabBeyondTheMainCategoryLoadsNothing) {
    ShopWindow shop(OneRowPerCategory());
    shop.Connect();
    shop.OpenCategory(7, 6);
    ASSERT_EQ(LoadedCategory(), "61/68");

    // The main tab changes without any event, so the sub tab is still 6, beyond 推荐's four
    // sub-categories; the captions and enabled sub tabs follow 推荐, while the list, CurrentCategory
    // and the loading title are left unchanged.
    高级选择夹1.SetCurrentTab(0);
    RefreshCategoryView();

    const char* captions[] = {"新品", "特价", "热销", "礼包"};
    for (int tab = 0; tab < SubTabCount; ++tab) {
        EXPECT_EQ(IsTabEnabled("高级选择夹2", tab), tab < 4) << tab;
        if (tab < 4) {
            EXPECT_EQ(Gbk(高级选择夹2.TabCaption(tab)), Gbk(captions[tab]));
        }
    }
    EXPECT_EQ(LoadedCategory(), "61/68");
    EXPECT_EQ(ShownGuids(), "7168");
    EXPECT_EQ(Gbk(WindowTitle()), Gbk("读取中,请稍候   " + TitleText));
}

// After Connect the about tab is current and 选择框1 is disabled; the reload locks the about tab,
// enables both boxes and loads nothing.
TEST_F(CategoryView, AReloadWithTheHelpTabCurrentOnlyLocksTheHelpTab) {
    ShopWindow shop(OneRowPerCategory());
    shop.Connect();
    ASSERT_EQ(高级选择夹1.CurrentTab(), AboutTab);
    ASSERT_FALSE(IsEnabled("选择框1"));

    RefreshCategoryView();

    EXPECT_EQ(Gbk(WindowTitle()), Gbk("读取中,请稍候   " + TitleText));
    EXPECT_FALSE(IsTabEnabled("高级选择夹1", AboutTab));
    EXPECT_TRUE(IsEnabled("选择框1"));
    EXPECT_TRUE(IsEnabled("选择框2"));
    EXPECT_EQ(LoadedCategory(), "/");
    EXPECT_EQ(超级列表框1.RowCount(), 0);
}

// Start opens the window without connecting, so the reload only sets the title and leaves the
// tabs, the boxes and the list as they were.
TEST_F(CategoryView, AReloadBeforeConnectingOnlyAsksForTheConnection) {
    ShopWindow shop(OneRowPerCategory());
    shop.Start();

    RefreshCategoryView();

    EXPECT_EQ(Gbk(WindowTitle()), Gbk("请先连接数据库   " + TitleText));
    EXPECT_TRUE(IsTabEnabled("高级选择夹1", AboutTab));
    EXPECT_FALSE(IsEnabled("选择框1"));
    EXPECT_FALSE(IsShown("超级列表框1"));
    EXPECT_EQ(LoadedCategory(), "/");
}

TEST_F(CategoryView, AnEmptyCategoryEmptiesTheList) {
    ShopWindow shop({ShopItem(1, 1, 2, 50), ShopItem(2, 1, 2, 51)});
    shop.Connect();
    shop.OpenCategory(0, 0);
    ASSERT_EQ(超级列表框1.RowCount(), 2);

    // 1/3 holds no goods, so the list empties and the count in the title is 0.
    shop.OpenCategory(0, 1);

    EXPECT_EQ(超级列表框1.RowCount(), 0);
    EXPECT_EQ(CurrentCategory.ItemCount, 0);
    EXPECT_EQ(Gbk(WindowTitle()), Gbk("分类读取完毕! 共有0个商品  -" + TitleText));
}

TEST_F(CategoryView, ACategoryThatCannotBeReadSaysWhy) {
    ShopWindow shop({ShopItem(1, 1, 2, 50)});
    shop.Connect();
    shop.OpenCategory(0, 0);
    // The rename makes every later read of item_shop fail.
    ShopConnection->Execute("ALTER TABLE item_shop RENAME TO item_shop_gone");

    shop.OpenCategory(0, 1);

    const std::string failed = "分类读取失败! ";
    EXPECT_EQ(Gbk(WindowTitle().substr(0, failed.size())), Gbk(failed));
    EXPECT_NE(WindowTitle().find("item_shop"), std::string::npos) << WindowTitle();
    EXPECT_EQ(超级列表框1.RowCount(), 0);
    // CurrentCategory already names 1/3 even though the read failed and the list is empty.
    EXPECT_EQ(LoadedCategory(), "1/3");
}

TEST_F(CategoryView, TheTimerTickAfterAnImportReloadsOnceAndStops) {
    ShopWindow shop({ShopItem(1, 1, 2, 50)});
    shop.Connect();
    shop.OpenCategory(0, 0);
    ShopConnection->Execute("delete from item_shop");
    // A non-zero interval lets the test see that ReloadAfterImport sets it to 0; the reload shows
    // the deletion as an empty list.
    时钟1.SetInterval(10000);

    ReloadAfterImport();

    EXPECT_EQ(超级列表框1.RowCount(), 0);
    EXPECT_EQ(testing_support::TimerInterval("时钟1"), 0);
}

}  // namespace
