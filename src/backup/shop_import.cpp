#include "backup/shop_import.h"

#include <string>

#include "backup/backup_dialog.h"
#include "backup/backup_script.h"
#include "backup/shop_file_guard.h"
#include "platform/files/program_files.h"
#include "shop/category_view.h"
#include "shop/single_item_editor.h"
#include "shop/statement_rejections.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace {

constexpr const char* ImportFailedCaption = "导入 KeloVarnou商城备份 失败";
constexpr int ReloadDelayMilliseconds = 10000;

// Runs every line that holds text as one statement, letting the window process its messages
// after each; a rejected statement is counted and the next one runs. Once the operator asked to
// close the window, no further line runs.
StatementRejections RunScriptLines(const std::string& script) {
    StatementRejections rejections;
    for (const std::string_view line : SplitBackupScript(script)) {
        if (line.empty()) {
            continue;
        }
        ShopRecordset->OpenOutsideText(std::string(line), *ShopConnection);
        rejections.Check();
        MainWindow.ProcessMessages();
        if (MainWindow.CloseRequested()) {
            break;
        }
    }
    MainWindow.ProcessMessages();
    ShopRecordset->Close();
    return rejections;
}

constexpr const char* ReloadNotice = "10 秒后自动刷新!";

// What failed or may have been carried out, or the empty text: the part of the title that the
// timer's reload keeps in view.
std::string RejectionReport(const StatementRejections& rejections) {
    if (!rejections.Any()) {
        return {};
    }
    const std::string unknown = " 另有 {} 条语句" + std::string(kOutcomeUnknown) + "第一条的原因: ";
    return "商城的备份文件导入完毕!" +
           RejectionsText(rejections,
                          {" 但有 {} 条语句被数据库拒绝, 第一条的原因: ", unknown, unknown});
}

}  // namespace

void ImportShopBackup() {
    const std::string fileName = ShowBackupDialog(platform::gui::FileDialogKind::Open);
    if (fileName.empty()) {
        MainWindow.MessageBox("请选择要导入的商城备份文件", ImportFailedCaption,
                              platform::gui::kMbOk | platform::gui::kMbIconWarning);
        return;
    }
    if (!platform::FileExists(fileName)) {
        MainWindow.MessageBox(fileName + "下的文件不存在,请检查!!", ImportFailedCaption,
                              platform::gui::kMbOk | platform::gui::kMbIconError);
        return;
    }
    if (IsConnectedShopFile(fileName)) {
        MainWindow.MessageBox(fileName + "是正在连接的商城数据库文件, 不是备份文件, 不能导入!",
                              ImportFailedCaption,
                              platform::gui::kMbOk | platform::gui::kMbIconError);
        return;
    }
    const std::string script = platform::ReadWholeFile(fileName).value_or(std::string());
    if (!ShopConnection->IsOpen()) {
        MainWindow.SetTitle("导入失败! 没有连接数据库, 备份文件中的语句一条也没有执行   " +
                            TitleText);
        return;
    }
    const std::string report = RejectionReport(RunScriptLines(script));
    MainWindow.SetTitle(report.empty() ? std::string("商城的备份文件导入完毕! ") + ReloadNotice
                                       : report + " " + ReloadNotice);
    KeepImportReportAfterReload(report);
    ApplyAdvancedModeLayout();
    时钟1.SetInterval(ReloadDelayMilliseconds);
}
