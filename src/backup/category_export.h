#pragma once
// The category backups of the submenu 数据导出: the current main category or sub-category, as
// the two tab strips show it, saved as a backup script.
#include <string>
#include <string_view>

// The modes of WriteCategoryBackup: the whole main category, or one sub-category.
inline constexpr std::string_view MainCategoryMode = "大类";
inline constexpr std::string_view SubCategoryMode = "大小类";

// Menu handlers of 导出当前大类全部 and 导出当前小类全部.
void ExportMainCategoryBackup();
void ExportSubCategoryBackup();

// Sets CurrentCategory.ItemType to the code of the main category captioned mainCaption and,
// when one of its sub-categories is captioned subCaption, CurrentCategory.SubType to that one's
// code. False, changing nothing, when no main category with goods has that caption.
bool ResolveCategoryCodes(const std::string& mainCaption, const std::string& subCaption);

// Saves the rows of the category in CurrentCategory (the main category alone in mode "大类"),
// sort_idx raised by (item_type + sub_type) * 1000, under a default name made of the captions.
// Empties CurrentCategory.ItemType and SubType at its end.
void WriteCategoryBackup(const std::string& mainCaption, const std::string& subCaption,
                         std::string_view mode);
