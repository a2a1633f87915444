#pragma once
// Moving goods of the category on screen to another category, and copying them into 热销,
// through the pop-up menu of 超级列表框1.
#include <optional>
#include <string>

#include "db/AdoRecordset.h"
#include "platform/gui/handlers.h"
#include "shop/listed_row.h"

// A statement and the values for its "?" marks.
struct ShopStatement {
    std::string text;
    StatementParameters parameters;
};

// Right-click on 超级列表框1: pops up the menu 更换商品分类.
void ShowCategoryPopupMenu();

// A leaf of 商品分类变更 (every one but 热销): moves the selected row, or the ticked rows, to the
// category (itemType, subType) at once.
void MoveSelectedToCategory(int itemType, int subType);

// The leaf 热销: asks whether to copy or to move, then does so.
void MoveOrCopySelectedToHotSell();

// Changes the category of list row `row` (-1: none), or copies it into 热销 when copy is true;
// with two or more ticked rows, of every ticked row instead. Then renumbers and reloads. A row
// changes only while item_shop still holds it as the list showed it (see ListedRow). Rows whose
// statement failed are counted and named in the window title at the end.
void ChangeItemCategory(int itemType, int subType, int row, bool copy = false);

// The row INSERT that copies the listed row into 热销 with sort_idx = the table's row count + 1,
// or nothing when item_shop no longer holds that row as the list showed it. Runs two queries and
// leaves ShopRecordset closed.
std::optional<ShopStatement> BuildHotSellCopyInsert(const ListedRow& row);

// Binds the right-click handler and the 32 leaves of CategoryTable.
void AddCategoryChangeHandlers(platform::gui::Handlers& handlers);
