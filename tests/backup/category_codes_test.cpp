/*
 * Checks ResolveCategoryCodes against a table of caption pairs, reading its effect from the global
 * CurrentCategory.
 */
#include <gtest/gtest.h>

#include "backup/category_export.h"
#include "shop/current_category.h"

namespace {

TEST(ResolveCategoryCodesTest, MapsCaptionsToCodesOfTheMainCategoryFound) {
    struct Case {
        std::string mainCaption;
        std::string subCaption;
        bool found;
        std::string itemType;
        std::string subType;
    };
    // CurrentCategory starts as (61, 68) in every case.
    const Case cases[] = {
        {"推荐", "新品", true, "1", "2"},
        {"推荐", "礼包", true, "1", "5"},
        {"宝石", "宝石加工", true, "11", "13"},
        {"法宝", "器魂", true, "71", "76"},
        {"VIP", "VIP", true, "81", "81"},
        // Sub captions are looked for only among the main category's own.
        {"宝石", "新品", true, "11", "68"},
        {"时装", "", true, "61", "68"},
        {"关于", "新品", false, "61", "68"},
        {"", "", false, "61", "68"},
        {"推荐 ", "新品", false, "61", "68"},
    };
    for (const Case& c : cases) {
        // Reset before each case so unchanged codes show as 61 and 68: an unknown main caption
        // keeps both, a sub caption not among the main category's keeps 68, and "推荐 " with its
        // trailing space is not found.
        CurrentCategory = {"61", "68", 5};
        EXPECT_EQ(ResolveCategoryCodes(c.mainCaption, c.subCaption), c.found)
            << c.mainCaption << "/" << c.subCaption;
        EXPECT_EQ(CurrentCategory.ItemType, c.itemType) << c.mainCaption << "/" << c.subCaption;
        EXPECT_EQ(CurrentCategory.SubType, c.subType) << c.mainCaption << "/" << c.subCaption;
        EXPECT_EQ(CurrentCategory.ItemCount, 5);
    }
    // Emptied so later tests do not start with a current category.
    CurrentCategory = {};
}

}  // namespace
