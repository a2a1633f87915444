#include "backup_window.h"

#include "platform/files/program_files.h"
#include "support/gui_operator.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace testing_support {

BackupWindow::BackupWindow(const std::vector<ShopTableRow>& rows) : ShopWindow(rows) {
    Connect();
    OpenCategory(0, 0);
    Click("选择框1");
    编辑框9.SetText("World");
}

std::string BackupWindow::PathOf(const std::string& name) const {
    return Folder().gbk() + "/" + name;
}

std::string BackupWindow::FileBytes(const std::string& path) {
    return platform::ReadWholeFile(path).value_or("<missing>");
}

void BackupWindow::RunStatement(const std::string& statement) {
    ShopRecordset->Open(statement, *ShopConnection, true);
    ShopRecordset->Close();
}

}  // namespace testing_support
