#pragma once
// The program's modal interactions: Qt's message box, file dialog and pop-up menu over the
// live window.
#include "platform/gui/interactions.h"

namespace platform::gui {

class QtInteractions : public Interactions {
public:
    int ShowMessageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) override;
    std::optional<int> ShowPopupMenu(const std::vector<MenuItem>& menu) override;
};

// The overriding object while an InteractionsOverride lives, else the Qt one.
Interactions& CurrentInteractions();

}  // namespace platform::gui
