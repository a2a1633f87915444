#include "shop/renumbering.h"

#include <string>

#include "shop/category_view.h"
#include "shop/failure_title.h"
#include "shop/statement_rejections.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace {

// Creates the scratch table item_shop0 with the columns of item_shop on the first run; from then
// on the table exists and the statement fails, which is expected.
const std::string kCreateScratchTable = "select top 0 * into item_shop0 from item_shop";

// The common table expression takes the scratch table's name and hides that table inside the
// statement, so the UPDATE through it writes item_shop.
const std::string kRenumber =
    "WITH item_shop0 AS ( SELECT sort_idx, ROW_NUMBER() OVER(ORDER BY "
    "item_type,sub_type,item_guid ASC) AS RowNum FROM item_shop) Update item_shop0 SET "
    "sort_idx=RowNum";

}  // namespace

std::string RenumberSortIndex() {
    ShopRecordset->Open(kCreateScratchTable, *ShopConnection, true);
    MainWindow.ProcessMessages();
    ShopRecordset->Open(kRenumber, *ShopConnection, true);
    const std::string rejection = ShopRecordset->LastStatementError();
    const std::string outcome = FailedChangeOutcome(rejection);
    MainWindow.ProcessMessages();
    ShopRecordset->Close();
    if (rejection.empty()) {
        MainWindow.SetTitle("物品序列号重新计算、保存完毕!   " + TitleText);
        return RefreshCategoryView();
    }
    // The reload writes status texts of its own; the failure is written after it so that it
    // stays in view.
    const std::string reloadFailure = RefreshCategoryView();
    const std::string failure = "物品序列号重新计算" + outcome + "   " + TitleText;
    ShowFailureTitle(failure, reloadFailure);
    return FailureTitle(failure, reloadFailure);
}

void RenumberOnSortButton() {
    RenumberSortIndex();
}

void AddRenumberingHandlers(platform::gui::Handlers& handlers) {
    handlers.Add("RenumberOnSortButton", RenumberOnSortButton);
}
