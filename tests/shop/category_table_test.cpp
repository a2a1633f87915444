/*
 * Checks the static CategoryTable against the shop's tabs: the captions and item_type codes of the
 * ten main tabs, the about tab without goods, and the sub-categories' sub_type numbering, captions
 * and move handlers, together with what MainCategoryWithGoods returns for each index.
 */
#include "shop/category_table.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/gbk_text.h"

using testing_support::Gbk;

namespace {

TEST(CategoryTable, MainTabsInTabOrderWithTheirCodes) {
    // The about tab's 0 is never compared, since it has no ItemType.
    const std::pair<const char*, int> expected[] = {
        {"推荐", 1},  {"宝石", 11}, {"法宝", 71}, {"装备", 21}, {"宠物", 31},
        {"坐骑", 41}, {"珍奇", 51}, {"时装", 61}, {"关于", 0},  {"VIP", 81}};
    for (int tab = 0; tab < 10; ++tab) {
        const MainCategory& main = CategoryTable[tab];
        EXPECT_EQ(Gbk(std::string(main.Caption)), Gbk(expected[tab].first)) << tab;
        if (tab == AboutTab) {
            EXPECT_FALSE(main.ItemType.has_value());
            EXPECT_TRUE(main.SubCategories.empty());
            EXPECT_EQ(MainCategoryWithGoods(tab), nullptr);
        } else {
            EXPECT_EQ(main.ItemType, expected[tab].second) << tab;
            EXPECT_EQ(MainCategoryWithGoods(tab), &main) << tab;
        }
    }
    // Indexes outside the table give nullptr, just as the about tab does.
    EXPECT_EQ(MainCategoryWithGoods(-1), nullptr);
    EXPECT_EQ(MainCategoryWithGoods(10), nullptr);
}

// Every sub_type is item_type + 1 + the sub index, except VIP's single 81; 32 sub-categories,
// the largest main category fills the seven sub tabs, and every menu leaf has its own handler.
TEST(CategoryTable, SubCategoryCodesCaptionsAndHandlers) {
    int total = 0;
    std::size_t largest = 0;
    std::set<std::string_view> handlers;
    for (const MainCategory& main : CategoryTable) {
        largest = std::max(largest, main.SubCategories.size());
        for (std::size_t i = 0; i < main.SubCategories.size(); ++i) {
            const SubCategory& sub = main.SubCategories[i];
            ++total;
            handlers.insert(sub.MoveHandler);
            // Comparing the optional with 81 is false for the about tab, which has no
            // sub-categories anyway.
            if (main.ItemType == 81) {
                EXPECT_EQ(sub.SubType, 81);
                EXPECT_EQ(Gbk(std::string(sub.Caption)), Gbk("VIP"));
                EXPECT_EQ(Gbk(std::string(sub.MenuCaption)), Gbk("VIP商品"));
            } else {
                // For example, 宝石 with item_type 11 has sub_types 12, 13 and so on, in order.
                EXPECT_EQ(sub.SubType, *main.ItemType + 1 + static_cast<int>(i))
                    << std::string(sub.MoveHandler);
                EXPECT_EQ(sub.MenuCaption, sub.Caption);
            }
        }
    }
    EXPECT_EQ(total, 32);
    EXPECT_EQ(largest, static_cast<std::size_t>(SubTabCount));
    // 32 distinct names among 32 leaves means no two leaves share a handler.
    EXPECT_EQ(handlers.size(), 32u);
    EXPECT_EQ(Gbk(std::string(CategoryTable[7].SubCategories[6].Caption)), Gbk("背饰"));
    EXPECT_EQ(CategoryTable[0].SubCategories[2].MoveHandler, "MoveOrCopySelectedToHotSell");
}

}  // namespace
