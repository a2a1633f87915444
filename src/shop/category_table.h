#pragma once
// CategoryTable: the shop's fixed categories. The main tabs of 高级选择夹1, the sub tabs of
// 高级选择夹2, the category-change menu and the category exports all follow this one table.
#include <array>
#include <optional>
#include <span>
#include <string_view>

struct SubCategory {
    std::string_view Caption;      // caption of its tab in 高级选择夹2
    int SubType;                   // sub_type code
    std::string_view MenuCaption;  // caption of its leaf in the category-change menu
    std::string_view MoveHandler;  // name of the handler bound to that leaf
};

struct MainCategory {
    std::string_view Caption;                    // caption of its tab in 高级选择夹1
    std::optional<int> ItemType;                 // item_type code; none for the help tab 关于
    std::span<const SubCategory> SubCategories;  // in sub-tab order; empty for 关于
};

// Index = tab of 高级选择夹1.
extern const std::array<MainCategory, 10> CategoryTable;

// The main tab whose page is the help page and which holds no goods.
inline constexpr int AboutTab = 8;

// The number of tabs of 高级选择夹2: the sub-categories of the largest main category.
inline constexpr int SubTabCount = 7;

// The main category of tab mainTab when it holds goods; nullptr for 关于 and for tabs outside
// the table.
const MainCategory* MainCategoryWithGoods(int mainTab);
