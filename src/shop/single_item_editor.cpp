#include "shop/single_item_editor.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "shop/category_view.h"
#include "shop/current_category.h"
#include "shop/editor_inputs.h"
#include "shop/hot_sell_flag.h"
#include "shop/provisional_sort_index.h"
#include "shop/shop_table.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace {

using platform::automation::NumberOf;

// The item id typed into 编辑框1 as a whole number, held within 32 bits.
std::int32_t ItemIdNumber(const std::string& text) {
    const double number = NumberOf(text);
    return static_cast<std::int32_t>(
        std::clamp(number, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                   static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

bool AskIfEmpty(const platform::gui::EditBox& box, const char* message) {
    if (!box.Text().empty()) {
        return false;
    }
    MainWindow.MessageBox(message);
    return true;
}

// Without a selected row the key is empty and message asks for one: an empty key names no row
// (SQL Server would take it as 0).
bool AskIfNoKey(const std::string& key, const char* message) {
    if (!key.empty()) {
        return false;
    }
    MainWindow.MessageBox(message);
    return true;
}

// 编辑框1 to 编辑框4 and the three item buttons; a double-click also unlocks 排序按钮, which a
// change leaves as it is.
void SetItemControlsEnabled(bool enabled) {
    编辑框1.SetEnabled(enabled);
    编辑框2.SetEnabled(enabled);
    编辑框3.SetEnabled(enabled);
    编辑框4.SetEnabled(enabled);
    if (enabled) {
        排序按钮.SetEnabled(true);
    }
    修改按钮.SetEnabled(enabled);
    添加按钮.SetEnabled(enabled);
    删除按钮.SetEnabled(enabled);
}

// Runs the statement of an add, modify or delete and reports it in the title as
// "本条数据[subject]<action>完毕!", or, when the database rejects it, as failed with the
// database's reason; a failure is written again after the reload, so that it stays in view.
void RunItemChange(const std::string& statement, const StatementParameters& parameters,
                   const char* action, const std::string& subject) {
    ShopRecordset->Open(statement, *ShopConnection, true, parameters);
    const std::string error = ShopRecordset->LastStatementError();
    const std::string status =
        "本条数据[" + subject + "]" + action + (error.empty() ? "完毕!" : "失败! " + error);
    编辑框1.SetText("");
    编辑框2.SetText("");
    编辑框3.SetText("");
    编辑框4.SetText("");
    SetItemControlsEnabled(false);
    MainWindow.ProcessMessages();
    ShopRecordset->Close();
    MainWindow.SetTitle(status);
    if (!选择框2.Ticked()) {
        RefreshCategoryView();
        if (!error.empty()) {
            MainWindow.SetTitle(status);
        }
    }
}

}  // namespace

void EditItemOnDoubleClick() {
    LoadSelectedItemIntoEditor();
}

void LoadSelectedItemIntoEditor() {
    const int row = 超级列表框1.SelectedRow();
    编辑框1.SetText(超级列表框1.CellText(row, 2));
    编辑框2.SetText(超级列表框1.CellText(row, 3));
    编辑框3.SetText(超级列表框1.CellText(row, 4));
    编辑框4.SetText(超级列表框1.CellText(row, 5));
    编辑框13.SetText(超级列表框1.CellText(row, 7));
    SetItemControlsEnabled(true);
}

void AddShopItem() {
    if (AskForCategoryIfNone() || AskIfEmpty(编辑框1, "请输入ID")) {
        return;
    }
    DefaultIfEmpty(编辑框2, "1");
    DefaultIfEmpty(编辑框3, "188888");
    DefaultIfEmpty(编辑框4, "1888");
    DefaultIfEmpty(编辑框13, "0");
    const std::int64_t sortIndex = ProvisionalSortIndex(ItemIdNumber(编辑框1.Text()));
    const std::string hot = HotSellFlag();
    const std::string id = 编辑框1.Text();
    RunItemChange(ShopRowInsert,
                  {sortIndex, 1, CurrentCategory.ItemType, CurrentCategory.SubType, id, 0, 0,
                   编辑框2.Text(), 编辑框3.Text(), 编辑框4.Text(), 0, 0, 0, 编辑框13.Text(), hot},
                  "添加", id);
}

void ModifySelectedItem() {
    if (AskForCategoryIfNone() || AskIfEmpty(编辑框1, "请输入ID") ||
        AskIfEmpty(编辑框2, "请输入数量")) {
        return;
    }
    DefaultIfEmpty(编辑框3, "188");
    if (AskIfEmpty(编辑框4, "请输入出售价格") || AskIfEmpty(编辑框13, "请输入商品有效期")) {
        return;
    }
    const std::string hot = HotSellFlag();
    const std::string key = SelectedRowKey();
    if (AskIfNoKey(key, "请先选择需要修改的商品")) {
        return;
    }
    const std::string id = 编辑框1.Text();
    RunItemChange(
        "update item_shop set item_guid = ?, batch_size = ?, batch_price = ?, "
        "batch_discount_price = ?, rent_remain_sec = ?, hot_sell = ? where sort_idx = ?",
        {id, 编辑框2.Text(), 编辑框3.Text(), 编辑框4.Text(), 编辑框13.Text(), hot, key}, "修改",
        id);
}

void DeleteSelectedItem() {
    if (AskIfEmpty(编辑框1, "请输入ID")) {
        return;
    }
    const std::string key = SelectedRowKey();
    if (AskIfNoKey(key, "请先选择需要删除的商品")) {
        return;
    }
    // The list shows the row until the reload that follows.
    const std::string name = 超级列表框1.CellText(超级列表框1.SelectedRow(), 1);
    RunItemChange("delete from item_shop where sort_idx = ?", {key}, "删除", name);
}
