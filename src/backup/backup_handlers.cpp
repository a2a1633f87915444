/*
 * Maps each backup handler name to its function: the whole-shop, main-category and sub-category
 * exports, and the shop import.
 */
#include "backup/backup_handlers.h"

#include "backup/category_export.h"
#include "backup/shop_export.h"
#include "backup/shop_import.h"

void AddBackupHandlers(platform::gui::Handlers& handlers) {
    handlers.Add("ExportShopBackup", ExportShopBackup);
    handlers.Add("ExportMainCategoryBackup", ExportMainCategoryBackup);
    handlers.Add("ExportSubCategoryBackup", ExportSubCategoryBackup);
    handlers.Add("ImportShopBackup", ImportShopBackup);
}
