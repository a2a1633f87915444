/*
 * Moves listed goods to another category, or puts them into 热销 (item_type 1, sub_type 4) by moving
 * or copying. One handler per sub-category of CategoryTable leads to ChangeItemCategory. That
 * function changes the selected row when fewer than two rows are ticked, and every ticked row
 * otherwise. Each row runs one statement matched on its listed sort_idx, item_guid, item_type and
 * sub_type, and failures gather in a StatementRejections. Renumbering follows, then a reload
 * unless 选择框2 is ticked, and the failure text is written after them so it stays in view.
 */
#include "shop/category_change.h"

#include <cstdint>

#include "shop/category_table.h"
#include "shop/category_view.h"
#include "shop/failure_title.h"
#include "shop/renumbering.h"
#include "shop/shop_table.h"
#include "shop/statement_rejections.h"
#include "shop/ticked_rows.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace {

constexpr int kHotSellItemType = 1;
constexpr int kHotSellSubType = 4;

// Moves the row to (itemType, subType), or copies it into 热销; a row that no longer holds the
// good the list showed is counted as failed and left alone.
void ChangeRow(int itemType, int subType, const ListedRow& row, bool copy,
               StatementRejections& rejections) {
    if (copy) {
        const std::optional<ShopStatement> insert = BuildHotSellCopyInsert(row);
        if (!insert) {
            const std::string& error = ShopRecordset->LastStatementError();
            // The lookup found no row without raising an error, so the good the list showed is
            // gone.
            rejections.Refuse(error.empty() ? ListedGoodGone(row) : error);
            return;
        }
        ShopRecordset->Open(insert->text, *ShopConnection, true, insert->parameters);
        rejections.Check();
    } else {
        // hot_sell becomes 1 only for a move into 热销, so a move anywhere else sets 0.
        const int hot = itemType == kHotSellItemType && subType == kHotSellSubType ? 1 : 0;
        ShopRecordset->Open(
            "update item_shop set item_type=?,sub_type=?,hot_sell=? where sort_idx=? and "
            "item_guid=? and item_type=? and sub_type=?",
            *ShopConnection, true, FindingListedRow({itemType, subType, hot}, row));
        rejections.CheckRowChanged(ListedGoodGone(row));
    }
}

// Renumbers, lets the window catch up and, unless 选择框2 is ticked, reloads once more. A failed
// renumbering or reload is written again after that reload, so that it stays in view; that
// failure is returned (empty when all went well).
std::string RenumberAndReload() {
    std::string failure = RenumberSortIndex();
    MainWindow.ProcessMessages();
    if (!选择框2.Ticked()) {
        // FailureTitle combines the renumbering's failure with the reload's, and any non-empty
        // result is written as the title.
        failure = FailureTitle(failure, RefreshCategoryView());
        if (!failure.empty()) {
            MainWindow.SetTitle(failure);
        }
    }
    return failure;
}

// The selected row (-1: none, and then no statement runs for it).
void ChangeSelectedRow(int itemType, int subType, int row, bool copy) {
    StatementRejections rejections;
    // A row whose first cell is empty runs no statement, yet the title, renumbering and reload
    // still follow.
    if (!超级列表框1.CellText(row, 0).empty()) {
        ChangeListedRow(row, rejections, [&](const ListedRow& listed) {
            ChangeRow(itemType, subType, listed, copy, rejections);
        });
    }
    MainWindow.ProcessMessages();
    const std::string unknown = std::string("更换出售类型") + kOutcomeUnknown;
    const std::string failure =
        RejectionsText(rejections, {"更换出售类型失败! ", unknown, unknown});
    const std::string status =
        (failure.empty() ? std::string("更换出售类型完毕!") : failure) + "   " + TitleText;
    MainWindow.SetTitle(status);
    const std::string laterFailure = RenumberAndReload();
    if (rejections.Any()) {
        ShowFailureTitle(status, laterFailure);
    }
}

void ChangeTickedRows(int itemType, int subType, bool copy, int ticked) {
    StatementRejections rejections;
    WalkTickedRows(ticked, "更换", rejections, [&](const ListedRow& row) {
        ChangeRow(itemType, subType, row, copy, rejections);
    });
    // A close request during the walk ends here, with no renumbering or reload.
    if (MainWindow.CloseRequested()) {
        return;
    }
    const std::string laterFailure = RenumberAndReload();
    if (rejections.Any()) {
        ShowFailureTitle(TickedRowsRejectedText("更换", ticked, rejections), laterFailure);
    }
}

}  // namespace

void ShowCategoryPopupMenu() {
    MainWindow.PopupMenu();
}

void MoveSelectedToCategory(int itemType, int subType) {
    ChangeItemCategory(itemType, subType, 超级列表框1.SelectedRow());
}

void MoveOrCopySelectedToHotSell() {
    const int answer = MainWindow.MessageBox(
        "     请选择热销商品移动方式\r\n\r\n按 “ 是 ” ,复制商品到热销。\r\n按 “ 否 ” "
        ",移动商品到热销。",
        "请选择热销商品移动方式", platform::gui::kMbYesNo);
    // Only Yes or No acts: Yes copies into 热销, No moves there.
    if (answer == platform::gui::kIdYes || answer == platform::gui::kIdNo) {
        ChangeItemCategory(kHotSellItemType, kHotSellSubType, 超级列表框1.SelectedRow(),
                           answer == platform::gui::kIdYes);
    }
}

void ChangeItemCategory(int itemType, int subType, int row, bool copy) {
    // Two or more ticked rows take precedence, and row is then ignored.
    const int ticked = CountTickedRows();
    if (ticked < 2) {
        ChangeSelectedRow(itemType, subType, row, copy);
    } else {
        ChangeTickedRows(itemType, subType, copy, ticked);
    }
}

std::optional<ShopStatement> BuildHotSellCopyInsert(const ListedRow& row) {
    // The count is read before the row: the copy's sort_idx is this count plus one, so a table of
    // 250 rows gives 251, which the callers' renumbering then tidies.
    ShopRecordset->Open("select count(*) from item_shop", *ShopConnection, true);
    const auto rowCount =
        static_cast<std::int64_t>(platform::automation::NumberOf(ShopRecordset->GetFieldValue("")));
    std::optional<ShopStatement> insert;
    // No insert is built when the lookup fails or matches no row; the caller tells these two cases
    // apart by LastStatementError.
    if (ShopRecordset->Open(
            "select * from item_shop where sort_idx=? and item_guid=? and item_type=? and "
            "sub_type=?",
            *ShopConnection, true, FindingListedRow({}, row)) &&
        ShopRecordset->RecordCount() > 0) {
        const auto field = [](const char* column) { return ShopRecordset->GetFieldValue(column); };
        // Every column except the category, sort_idx and hot_sell comes from the found row, and
        // the copy is flagged hot_sell 1.
        insert = ShopStatement{
            ShopRowInsert,
            {rowCount + 1, field("in_use"), kHotSellItemType, kHotSellSubType, field("item_guid"),
             field("cur_num"), field("max_num"), field("batch_size"), field("batch_price"),
             field("batch_discount_price"), field("group_limit"), field("group_rate"),
             field("sell_count"), field("rent_remain_sec"), 1}};
    }
    ShopRecordset->Close();
    return insert;
}

void AddCategoryChangeHandlers(platform::gui::Handlers& handlers) {
    handlers.Add("ShowCategoryPopupMenu", ShowCategoryPopupMenu);
    for (const MainCategory& main : CategoryTable) {
        for (const SubCategory& sub : main.SubCategories) {
            const int itemType = main.ItemType.value();
            const int subType = sub.SubType;
            // Only the 热销 entry asks whether to copy or move; each other entry moves the goods
            // into its own category.
            if (itemType == kHotSellItemType && subType == kHotSellSubType) {
                handlers.Add(std::string(sub.MoveHandler), MoveOrCopySelectedToHotSell);
            } else {
                handlers.Add(std::string(sub.MoveHandler),
                             [itemType, subType] { MoveSelectedToCategory(itemType, subType); });
            }
        }
    }
}
