/*
 * Small handlers for the item editor panel. The advanced-mode tick box switches which inputs can
 * be used and resizes group box 2, another tick box relabels itself, and several edit boxes are
 * emptied on focus or double-click. AddSingleItemEditorHandlers binds these, together with the
 * editor operations, under the names the form uses.
 */
#include "shop/single_item_editor.h"
#include "window/main_window_form.h"

void ApplyAdvancedModeLayout() {
    const bool advanced = 选择框1.Ticked();
    // 编辑框1 and 选择框5 are never enabled together: ticking 选择框1 disables the first and enables the
    // second.
    编辑框1.SetEnabled(!advanced);
    选择框5.SetEnabled(advanced);
    分组框2.SetWidth(232);
    分组框2.SetHeight(advanced ? 564 : 190);
}

void UpdateFilterDuplicatesCaption() {
    选择框6.SetCaption(选择框6.Ticked() ? "过滤重复商品" : "不过滤重复商品");
}

void ClearQuantityOnFocus() {
    编辑框2.SetText("");
}

void ClearPriceOnFocus() {
    编辑框3.SetText("");
}

void ClearDiscountOnFocus() {
    编辑框4.SetText("");
}

void ClearIdHeadOnFocus() {
    编辑框10.SetText("");
}

void ClearIdTailOnFocus() {
    编辑框11.SetText("");
}

void ClearIdListOnDoubleClick() {
    编辑框12.SetText("");
}

void AddSingleItemEditorHandlers(platform::gui::Handlers& handlers) {
    handlers.Add("EditItemOnDoubleClick", EditItemOnDoubleClick);
    handlers.Add("AddShopItem", AddShopItem);
    handlers.Add("ModifySelectedItem", ModifySelectedItem);
    handlers.Add("DeleteSelectedItem", DeleteSelectedItem);
    handlers.Add("ApplyAdvancedModeLayout", ApplyAdvancedModeLayout);
    handlers.Add("UpdateFilterDuplicatesCaption", UpdateFilterDuplicatesCaption);
    handlers.Add("ClearQuantityOnFocus", ClearQuantityOnFocus);
    handlers.Add("ClearPriceOnFocus", ClearPriceOnFocus);
    handlers.Add("ClearDiscountOnFocus", ClearDiscountOnFocus);
    handlers.Add("ClearIdHeadOnFocus", ClearIdHeadOnFocus);
    handlers.Add("ClearIdTailOnFocus", ClearIdTailOnFocus);
    handlers.Add("ClearIdListOnDoubleClick", ClearIdListOnDoubleClick);
}
