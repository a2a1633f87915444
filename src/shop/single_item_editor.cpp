#include "shop/single_item_editor.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "shop/category_view.h"
#include "shop/current_category.h"
#include "shop/editor_inputs.h"
#include "shop/failure_title.h"
#include "shop/hot_sell_flag.h"
#include "shop/listed_row.h"
#include "shop/provisional_sort_index.h"
#include "shop/shop_table.h"
#include "shop/statement_rejections.h"
#include "shop/whole_numbers.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace {

bool AskIfEmpty(const platform::gui::EditBox& box, const char* message) {
    if (!box.Text().empty()) {
        return false;
    }
    MainWindow.MessageBox(message);
    return true;
}

// The values of 编辑框1, 编辑框2, 编辑框3, 编辑框4 and 编辑框13, the columns item_guid,
// batch_size, batch_price, batch_discount_price and rent_remain_sec.
struct ItemValues {
    std::int32_t id = 0;
    std::int32_t quantity = 0;
    std::int32_t price = 0;
    std::int32_t discountPrice = 0;
    std::int32_t validity = 0;
};

// The five boxes' texts as whole numbers; at the first box that holds none, a message box naming
// it and nothing, so that no statement is sent.
std::optional<ItemValues> AskForItemValues() {
    const NamedBox boxes[] = {{编辑框1, "物品ID"},
                              {编辑框2, "数量"},
                              {编辑框3, "原价"},
                              {编辑框4, "折扣价"},
                              {编辑框13, "商品有效期"}};
    std::int32_t numbers[std::size(boxes)] = {};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        const std::optional<std::int32_t> number = AskForWholeNumber(boxes[i]);
        if (!number) {
            return std::nullopt;
        }
        numbers[i] = *number;
    }
    return ItemValues{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]};
}

// The selected row as the list's load read it. Without a selected row noRowMessage asks for one
// (SQL Server would take an empty key as 0); a row whose ID or 物品ID is no whole number is
// refused.
std::optional<ListedRow> AskForSelectedRow(const char* noRowMessage) {
    if (SelectedRowKey().empty()) {
        MainWindow.MessageBox(noRowMessage);
        return std::nullopt;
    }
    std::string refusal;
    const std::optional<ListedRow> row = ReadListedRow(超级列表框1.SelectedRow(), refusal);
    if (!row) {
        MainWindow.MessageBox(refusal);
    }
    return row;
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
// "本条数据[subject]<action>完毕!", or as failed with the reason: the database's, or for a modify
// or delete noRowReason when it changed no row; or as of unknown outcome when the server did not
// answer in time or the connection was lost while it ran. A failure is written again after the
// reload, so that it stays in view.
void RunItemChange(const std::string& statement, const StatementParameters& parameters,
                   const char* action, const std::string& subject,
                   const std::string& noRowReason = {}) {
    ShopRecordset->Open(statement, *ShopConnection, true, parameters);
    const std::string error = LastStatementFailure(noRowReason);
    const std::string outcome = error.empty() ? "完毕!" : FailedChangeOutcome(error);
    const std::string status = "本条数据[" + subject + "]" + action + outcome;
    编辑框1.SetText("");
    编辑框2.SetText("");
    编辑框3.SetText("");
    编辑框4.SetText("");
    SetItemControlsEnabled(false);
    MainWindow.ProcessMessages();
    ShopRecordset->Close();
    if (error.empty()) {
        MainWindow.SetTitle(status);
    } else {
        ShowFailureTitle(status);
    }
    if (!选择框2.Ticked()) {
        const std::string reloadFailure = RefreshCategoryView();
        if (!error.empty()) {
            ShowFailureTitle(status, reloadFailure);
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
    const std::optional<ItemValues> values = AskForItemValues();
    if (!values) {
        return;
    }
    const std::int64_t sortIndex = ProvisionalSortIndex(values->id);
    const int hot = HotSellValue();
    const CategoryCodes category = CurrentCategoryCodes();
    RunItemChange(
        ShopRowInsert,
        {sortIndex, 1, category.itemType, category.subType, values->id, 0, 0, values->quantity,
         values->price, values->discountPrice, 0, 0, 0, values->validity, hot},
        "添加", 编辑框1.Text());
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
    const std::optional<ItemValues> values = AskForItemValues();
    if (!values) {
        return;
    }
    const int hot = HotSellValue();
    const std::optional<ListedRow> row = AskForSelectedRow("请先选择需要修改的商品");
    if (!row) {
        return;
    }
    RunItemChange(
        "update item_shop set item_guid = ?, batch_size = ?, batch_price = ?, "
        "batch_discount_price = ?, rent_remain_sec = ?, hot_sell = ? where sort_idx = ? and "
        "item_guid = ? and item_type = ? and sub_type = ?",
        FindingListedRow({values->id, values->quantity, values->price, values->discountPrice,
                          values->validity, hot},
                         *row),
        "修改", 编辑框1.Text(), ListedGoodGone(*row));
}

void DeleteSelectedItem() {
    if (AskIfEmpty(编辑框1, "请输入ID")) {
        return;
    }
    const std::optional<ListedRow> row = AskForSelectedRow("请先选择需要删除的商品");
    if (!row) {
        return;
    }
    // The list shows the row until the reload that follows.
    const std::string name = 超级列表框1.CellText(超级列表框1.SelectedRow(), 1);
    RunItemChange(
        "delete from item_shop where sort_idx = ? and item_guid = ? and item_type = ? and "
        "sub_type = ?",
        FindingListedRow({}, *row), "删除", name, ListedGoodGone(*row));
}
