#pragma once
// What the shop operations read from the window before they build a statement.
#include <string>

#include "shop/current_category.h"
#include "window/main_window_form.h"

// The sort_idx (column 0) of the row selected in 超级列表框1, the key by which an operation finds
// its row; empty when no row is selected.
inline std::string SelectedRowKey() {
    return 超级列表框1.CellText(超级列表框1.SelectedRow(), 0);
}

// Writes text into box when the box is empty, so that the statement takes the default from it.
inline void DefaultIfEmpty(const platform::gui::EditBox& box, const char* text) {
    if (box.Text().empty()) {
        box.SetText(text);
    }
}

// Without a current category (before the first load, and after a category export) asks for one
// and returns true: a row written then would get a hot_sell that ignores its category.
inline bool AskForCategoryIfNone() {
    if (!CurrentCategory.ItemType.empty() && !CurrentCategory.SubType.empty()) {
        return false;
    }
    MainWindow.MessageBox("请先点击需要添加到的商店菜单");
    return true;
}
