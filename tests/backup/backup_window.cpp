/*
 * Implements BackupWindow's helpers on top of ShopWindow and the program's globals: paths and file
 * reads go through the program folder, the preamble comes from the source tree named by
 * SHOP_SOURCE_DIR, and statements run on the editor's own recordset and connection.
 */
#include "backup_window.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/files/program_files.h"
#include "platform/text/gbk.h"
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

std::string BackupWindow::Preamble() {
    std::ifstream in(
        std::string(std::getenv("SHOP_SOURCE_DIR")) + "/data/texts/backup_preamble.sql",
        std::ios::binary);
    return platform::Utf8ToGbk(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

void BackupWindow::RunStatement(const std::string& statement) {
    // Closed right after, so the editor's recordset is free again.
    ShopRecordset->Open(statement, *ShopConnection, true);
    ShopRecordset->Close();
}

}  // namespace testing_support
