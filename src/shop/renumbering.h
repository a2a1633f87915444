#pragma once
// The renumbering of sort_idx: the rows of the whole item_shop get 1 to N in the order of
// item_type, sub_type and item_guid.
#include <string>

#include "platform/gui/handlers.h"

// Renumbers the whole table, then reloads the category on screen. When the database rejected the
// renumbering, sort_idx keeps its values and the window title, written after the reload, says so
// with the database's reason; that title is returned, so that a caller that reloads again can
// show it once more. After success the result is empty.
std::string RenumberSortIndex();

// Click of 排序按钮.
void RenumberOnSortButton();

void AddRenumberingHandlers(platform::gui::Handlers& handlers);
