#pragma once
// The single-item editor in the upper part of 分组框2: a double-click on a row of the item list
// loads it into 编辑框1 to 编辑框4 and 编辑框13; 添加按钮, 修改按钮 and 删除按钮 add a row to
// the current category, or change or delete the selected row. Also the panel's small handlers.
#include "platform/gui/handlers.h"

// Double-click of 超级列表框1.
void EditItemOnDoubleClick();
// Writes the selected row's id, quantity, prices and validity into the boxes and makes the boxes
// and the four buttons available.
void LoadSelectedItemIntoEditor();

// Adds a row of the boxes' values to CurrentCategory; empty boxes other than the id take the
// defaults 1, 188888, 1888 and 0.
void AddShopItem();
// Writes the boxes' values into the rows that carry the selected row's sort_idx.
void ModifySelectedItem();
// Deletes the rows that carry the selected row's sort_idx.
void DeleteSelectedItem();

// 选择框1 ticked: 编辑框1 unavailable and the panel's advanced part shown; else the opposite.
void ApplyAdvancedModeLayout();
// The caption of 选择框6 for its tick.
void UpdateFilterDuplicatesCaption();

// Each empties one box: 编辑框2, 编辑框3, 编辑框4, 编辑框10 and 编辑框11 when they get the focus,
// 编辑框12 when it is double-clicked.
void ClearQuantityOnFocus();
void ClearPriceOnFocus();
void ClearDiscountOnFocus();
void ClearIdHeadOnFocus();
void ClearIdTailOnFocus();
void ClearIdListOnDoubleClick();

// Binds the handlers above to the names the form uses.
void AddSingleItemEditorHandlers(platform::gui::Handlers& handlers);
