/*
 * Exports the main category or sub-category selected in the two tab strips: the tab captions
 * resolve to codes stored in CurrentCategory, the rows are read through OpenExportRows, and the
 * script built in memory goes to ExportBuffer for SaveExportBuffer under a default name.
 * CurrentCategory carries the codes from ResolveCategoryCodes to WriteCategoryBackup, so they run
 * in that order.
 */
#include "backup/category_export.h"

#include "backup/backup_preamble.h"
#include "backup/backup_script.h"
#include "backup/export_file.h"
#include "backup/export_rows.h"
#include "shop/category_table.h"
#include "shop/current_category.h"
#include "shop/whole_numbers.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace {

// Nothing is exported when the main tab's caption matches no main category with an ItemType.
void ExportCurrentCategory(std::string_view mode) {
    if (ResolveCategoryCodes(高级选择夹1.TabCaption(高级选择夹1.CurrentTab()),
                             高级选择夹2.TabCaption(高级选择夹2.CurrentTab()))) {
        WriteCategoryBackup(高级选择夹1.TabCaption(高级选择夹1.CurrentTab()),
                            高级选择夹2.TabCaption(高级选择夹2.CurrentTab()), mode);
    }
}

}  // namespace

void ExportMainCategoryBackup() {
    ExportCurrentCategory(MainCategoryMode);
}

void ExportSubCategoryBackup() {
    ExportCurrentCategory(SubCategoryMode);
}

bool ResolveCategoryCodes(const std::string& mainCaption, const std::string& subCaption) {
    for (const MainCategory& main : CategoryTable) {
        if (!main.ItemType || main.Caption != mainCaption) {
            continue;
        }
        CurrentCategory.ItemType = std::to_string(*main.ItemType);
        // Every matching sub-category is assigned, so with duplicate captions the last one's code
        // wins; with no match SubType keeps whatever it held before.
        for (const SubCategory& sub : main.SubCategories) {
            if (sub.Caption == subCaption) {
                CurrentCategory.SubType = std::to_string(sub.SubType);
            }
        }
        // True on the first matching main category, even when no sub-category caption matched.
        return true;
    }
    return false;
}

void WriteCategoryBackup(const std::string& mainCaption, const std::string& subCaption,
                         std::string_view mode) {
    const std::string& itemType = CurrentCategory.ItemType;
    const std::string& subType = CurrentCategory.SubType;
    const CategoryCodes codes = CurrentCategoryCodes();
    const bool wholeMainCategory = mode == MainCategoryMode;
    // Both queries order by item_type, sub_type and sort_idx, so the script lists the rows in that
    // order.
    const bool rowsRead =
        wholeMainCategory
            ? OpenExportRows("select count(*) from item_shop where item_type = ?",
                             "SELECT * FROM item_shop WHERE item_type = ? "
                             "ORDER BY item_type,sub_type,sort_idx ASC",
                             {codes.itemType})
            : OpenExportRows("select count(*) from item_shop where item_type = ? and sub_type = ?",
                             "SELECT * FROM item_shop WHERE item_type = ? AND sub_type = ? "
                             "ORDER BY item_type,sub_type,sort_idx ASC",
                             {codes.itemType, codes.subType});
    if (rowsRead) {
        std::string script =
            BackupScriptOpening(BackupPreamble(), 编辑框9.Text(),
                                wholeMainCategory ? MainCategoryDeleteLine(itemType)
                                                  : SubCategoryDeleteLine(itemType, subType));
        // Offsets sort_idx by the numeric codes: item type 7 and sub type 1 give (7 + 1) * 1000 =
        // 8000. A non-empty result is the text shown in the title instead of saving.
        const std::string unwritable =
            AppendExportedRows(script, (codes.itemType + codes.subType) * 1000.0);
        if (unwritable.empty()) {
            ExportBuffer = std::move(script);
            // The default name is made of the captions; SaveExportBuffer shows the dialog with it
            // and writes ExportBuffer.
            通用对话框1.SetFileName(wholeMainCategory
                                        ? "TovrelKeloVarnou商城大类-" + mainCaption + ".sql"
                                        : "TovrelKeloVarnou商城小类-" + mainCaption + "-" +
                                              subCaption + ".sql");
            SaveExportBuffer();
        } else {
            MainWindow.SetTitle(ExportReadFailedTitle(unwritable));
        }
    } else {
        MainWindow.SetTitle(ExportReadFailedTitle(ShopRecordset->LastStatementError()));
    }
    // This cleanup runs on success and on failure alike, so a later export must resolve its codes
    // again.
    ShopRecordset->Close();
    通用对话框1.SetFileName("");
    CurrentCategory.ItemType.clear();
    CurrentCategory.SubType.clear();
}
