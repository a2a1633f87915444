/*
 * Sets 通用对话框1's kind and initial folder, shows it, then returns whatever file name it holds.
 */
#include "backup/backup_dialog.h"

#include "platform/files/program_files.h"
#include "window/main_window_form.h"

std::string ShowBackupDialog(platform::gui::FileDialogKind kind) {
    通用对话框1.SetKind(static_cast<int>(kind));
    通用对话框1.SetInitialFolder(platform::ProgramFolder());
    通用对话框1.Show();
    return 通用对话框1.FileName();
}
