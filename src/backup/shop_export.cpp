/*
 * Builds a whole-shop backup script in memory and saves it through the save dialog. The rows are
 * read with a count statement, then a rows statement, and are then appended after the script's
 * opening. ExportBuffer is filled only when every row could be written, so a failed read never
 * reaches a file. Each failure is reported in the window title instead.
 */
#include "backup/shop_export.h"

#include "backup/backup_preamble.h"
#include "backup/backup_script.h"
#include "backup/export_file.h"
#include "backup/export_rows.h"
#include "shop/single_item_editor.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace {

// The dialog's design text, proposed when the dialog holds no name.
constexpr const char* DefaultBackupFileName = "TovrelKeloVarnou商城备份";

}  // namespace

void ExportShopBackup() {
    if (OpenExportRows("select count(*) from item_shop",
                       "SELECT * FROM item_shop ORDER BY item_type,sub_type,sort_idx ASC")) {
        std::string script =
            BackupScriptOpening(BackupPreamble(), 编辑框9.Text(), WholeShopDeleteLine());
        // Without a shift, sort_idx is written as read, so the backup restores each item to its
        // own place.
        const std::string unwritable = AppendExportedRows(script, std::nullopt);
        if (unwritable.empty()) {
            ExportBuffer = std::move(script);
            // A name the operator chose earlier is kept; only an empty dialog gets the default
            // name.
            if (通用对话框1.FileName().empty()) {
                通用对话框1.SetFileName(DefaultBackupFileName);
            }
            SaveExportBuffer();
        } else {
            MainWindow.SetTitle(ExportReadFailedTitle(unwritable));
        }
    } else {
        MainWindow.SetTitle(ExportReadFailedTitle(ShopRecordset->LastStatementError()));
    }
    // Reached on every path, so the shop result is released after a failure too.
    ShopRecordset->Close();
    ApplyAdvancedModeLayout();
}
