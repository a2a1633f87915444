#pragma once
// The whole-shop backup behind the button 导出商城.

// Click handler of 导出商城: saves every row of item_shop as a backup script, ordered by
// item_type, sub_type and sort_idx, through the save dialog.
void ExportShopBackup();
