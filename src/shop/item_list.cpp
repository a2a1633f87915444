/*
 * Fills 超级列表框1 from item_shop. FillItemList counts the current category's rows, runs the caller's
 * select on the shared ShopRecordset, and encodes the rows into one ListItemData block through
 * EncodeItemListRows. It then records the listed category and closes the recordset. The title
 * reports either the count or the first database error.
 */
#include "shop/item_list.h"

#include <array>

#include "shop/current_category.h"
#include "shop/item_catalogue.h"
#include "shop/listed_row.h"
#include "shop/whole_numbers.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace {

using platform::automation::NumberOf;
using platform::automation::TextOf;

const std::string kCountStatement =
    "select count(*) from item_shop where item_type = ? and sub_type = ?";

std::string FieldText(const char* field) {
    return TextOf(ShopRecordset->GetFieldValue(field));
}

}  // namespace

std::string EncodeItemListRows() {
    std::string block;
    std::array<std::string, 7> cells;
    const std::int32_t rows = ShopRecordset->RecordCount();
    for (std::int32_t row = 0; row < rows; ++row) {
        // Column 2 is item_guid read again: the same value of the same row.
        cells[1] = FieldText("item_guid");
        // The lookup also sets ItemCatalogue.FoundDescribe, so cells[5] must be read after this
        // call and before the next row's lookup.
        cells[0] = LookupCatalogueName(cells[1]);
        cells[2] = FieldText("batch_size");
        cells[3] = FieldText("batch_price");
        cells[4] = FieldText("batch_discount_price");
        cells[5] = ItemCatalogue.FoundDescribe;
        cells[6] = FieldText("rent_remain_sec");
        // sort_idx becomes the row's caption, list column 0, and cells become columns 1 to 7.
        AppendListRow(block, FieldText("sort_idx"), cells);
        ShopRecordset->MoveNext();
    }
    return block;
}

std::string FillItemList(const ParameterisedStatement& select) {
    // The count uses CurrentCategory's codes, not select's parameters, so CurrentCategory must
    // already hold the category being selected, as LoadCategory ensures.
    const CategoryCodes codes = CurrentCategoryCodes();
    ShopRecordset->Open(kCountStatement, *ShopConnection, true, {codes.itemType, codes.subType});
    std::string failure = ShopRecordset->LastStatementError();
    CurrentCategory.ItemCount = static_cast<int>(NumberOf(ShopRecordset->GetFieldValue("")));
    ShopRecordset->Open(select.Text, *ShopConnection, true, select.Parameters);
    // The count's error is kept first; the select's error is taken only when the count succeeded,
    // so the title names the earlier failure.
    if (failure.empty()) {
        failure = ShopRecordset->LastStatementError();
    }
    超级列表框1.SetListItemData(EncodeItemListRows());
    SetListedCategory(codes);
    ShopRecordset->Close();
    // A category that could not be read is not shown as an empty one.
    if (!failure.empty()) {
        failure = "分类读取失败! " + failure + "   " + TitleText;
    }
    // For example, 12 rows give "分类读取完毕! 共有12个商品  -" followed by TitleText.
    MainWindow.SetTitle(failure.empty()
                            ? "分类读取完毕! 共有" + std::to_string(CurrentCategory.ItemCount) +
                                  "个商品  -" + TitleText
                            : failure);
    // The edit boxes and the add button are enabled after a failed read as well as after a
    // successful one.
    编辑框1.SetEnabled(true);
    编辑框2.SetEnabled(true);
    编辑框3.SetEnabled(true);
    编辑框4.SetEnabled(true);
    添加按钮.SetEnabled(true);
    return failure;
}
