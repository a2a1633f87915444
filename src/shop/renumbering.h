#pragma once
// The renumbering of sort_idx: the rows of the whole item_shop get 1 to N in the order of
// item_type, sub_type and item_guid.
#include <string>

#include "platform/gui/handlers.h"

// Renumbers the whole table, then reloads the category on screen. When the database rejected the
// renumbering, sort_idx keeps its values and the window title, written after the reload, says so
// with the database's reason (and the reload's, when that failed too). The failure left in the
// title is returned, so that a caller that writes titles after it can keep it in view; when
// renumbering and reload went well the result is empty.
std::string RenumberSortIndex();

// Click of 排序按钮.
void RenumberOnSortButton();

void AddRenumberingHandlers(platform::gui::Handlers& handlers);
