/*
 * Writes ExportBuffer to the path the save dialog returns and reports the outcome in MainWindow's
 * title; a cancelled dialog or the connected shop file leaves every file untouched.
 */
#include "backup/export_file.h"

#include <string>

#include "backup/backup_dialog.h"
#include "backup/shop_file_guard.h"
#include "platform/files/program_files.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

void SaveExportBuffer() {
    const std::string fileName = ShowBackupDialog(platform::gui::FileDialogKind::Save);
    if (fileName.empty()) {
        MainWindow.SetTitle("导出已取消, 没有写入文件   " + TitleText);
    } else if (IsConnectedShopFile(fileName)) {
        MainWindow.SetTitle("导出失败! 这是正在连接的商城数据库文件, 不能用备份覆盖: " + fileName);
    } else if (platform::WriteWholeFile(fileName, ExportBuffer)) {
        MainWindow.SetTitle("导出完毕! 地址: " + fileName);
    } else {
        MainWindow.SetTitle("导出失败! 无法写入文件: " + fileName);
    }
}
