#pragma once
// Batch add of item ids into the current category, from the id list 编辑框12 or the id range
// 编辑框10 to 编辑框11, and batch delete of the ticked rows of 超级列表框1.
#include <cstdint>
#include <string>

#include "platform/gui/handlers.h"

// Click of 批量添加: checks that a category is loaded, puts the batch's defaults into the empty
// value boxes, then adds from the list (选择框5 ticked) or from the range.
void BatchAdd();
// One row per line of 编辑框12; 选择框7 empties the category first.
void BatchAddFromList();
// One row per id from 编辑框10 to 编辑框11.
void BatchAddIdRange();

// True for a non-empty text of nothing but ASCII digits and dots.
bool IsDigitsOrDots(const std::string& text);
// True when the category (itemType, subType) holds no row of the item itemGuid; false also when
// the count could not be read.
bool IsItemAbsentFromCategory(std::int32_t itemType, std::int32_t subType, std::int32_t itemGuid);

// Click of 批量删除: deletes every ticked row, two at least.
void BatchDeleteTicked();

void AddBatchHandlers(platform::gui::Handlers& handlers);
