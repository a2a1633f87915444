/*
 * Deletes the ticked rows of the list and refuses fewer than two. Each DELETE matches the row's
 * listed sort_idx, item_guid, item_type and sub_type, so a row that has changed since it was
 * listed is left alone and counted as failed. 批量删除 stays disabled during the walk. Afterwards the
 * list reloads unless 选择框2 is ticked, and any failure text is written after the reload's.
 */
#include "shop/batch_operations.h"
#include "shop/category_view.h"
#include "shop/failure_title.h"
#include "shop/statement_rejections.h"
#include "shop/ticked_rows.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

void BatchDeleteTicked() {
    const int ticked = CountTickedRows();
    if (ticked < 2) {
        MainWindow.MessageBox("多选模式请至少选择2个物品[打勾的]", "多选操作数量错误");
        return;
    }
    批量删除.SetEnabled(false);
    StatementRejections rejections;
    WalkTickedRows(ticked, "删除", rejections, [&rejections](const ListedRow& row) {
        ShopRecordset->Open(
            "delete from item_shop where sort_idx=? and item_guid=? and item_type=? and sub_type=?",
            *ShopConnection, true, FindingListedRow({}, row));
        rejections.CheckRowChanged(ListedGoodGone(row));
    });
    ShopRecordset->Close();
    if (MainWindow.CloseRequested()) {
        return;
    }
    选择框1.SetTicked(false);
    批量删除.SetEnabled(true);
    std::string reloadFailure;
    if (!选择框2.Ticked()) {
        reloadFailure = RefreshCategoryView();
    }
    // After the reload's own texts, so that the failure stays in view.
    if (rejections.Any()) {
        ShowFailureTitle(TickedRowsRejectedText("删除", ticked, rejections), reloadFailure);
    }
}
