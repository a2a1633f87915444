#pragma once
// The file dialog 通用对话框1 as the backups use it.
#include <string>

#include "platform/gui/form.h"

// Shows 通用对话框1 modally as an open or save dialog whose initial folder is the program's
// folder, with the file name it holds; returns the chosen path, empty when cancelled.
std::string ShowBackupDialog(platform::gui::FileDialogKind kind);
