#pragma once
// Every modal interaction of the window goes through one Interactions object: the real one shows
// Qt's boxes, menu and file dialog; a test installs ScriptedInteractions to answer them. Texts
// are GBK.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/form.h"

namespace platform::gui {

struct MessageBoxRequest {
    std::string text;
    std::string title;  // empty: the runtime's caption
    unsigned style = 0;
};

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    std::string folder;
    std::string fileName;
    std::string filter;  // "description|pattern"
    std::string defaultExtension;
    std::string title;
};

class Interactions {
public:
    virtual ~Interactions() = default;
    // Returns kIdOk, kIdYes, kIdNo, or kIdCancel when closed without a button.
    virtual int ShowMessageBox(const MessageBoxRequest& request) = 0;
    // The chosen path, or nothing when cancelled.
    virtual std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) = 0;
    // The index in menu of the chosen item, or nothing.
    virtual std::optional<int> ShowPopupMenu(const std::vector<MenuItem>& menu) = 0;
};

// While alive, routes the window's modal interactions to the given object instead of Qt's.
class InteractionsOverride {
public:
    explicit InteractionsOverride(Interactions& interactions);
    ~InteractionsOverride();
    InteractionsOverride(const InteractionsOverride&) = delete;
    InteractionsOverride& operator=(const InteractionsOverride&) = delete;

private:
    Interactions* previous_;
};

// Answers from queues and records what was asked. An empty queue answers as an operator who
// presses the default button (message box), cancels (file dialog) or chooses nothing (menu).
class ScriptedInteractions : public Interactions {
public:
    void AnswerNextMessageBox(int button);
    void ChooseNextFile(std::string path);
    void CancelNextFileDialog();
    // The chosen item by its captions from the top item down, joined with "/", e.g.
    // "更换商品分类/商品分类变更/推荐/新品".
    void ChooseNextMenuItem(std::string captionPath);

    const std::vector<MessageBoxRequest>& MessageBoxes() const { return messageBoxes_; }
    const std::vector<FileDialogRequest>& FileDialogs() const { return fileDialogs_; }
    int MenusShown() const { return menusShown_; }

    int ShowMessageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) override;
    std::optional<int> ShowPopupMenu(const std::vector<MenuItem>& menu) override;

private:
    std::deque<int> boxAnswers_;
    std::deque<std::optional<std::string>> fileAnswers_;
    std::deque<std::string> menuAnswers_;
    std::vector<MessageBoxRequest> messageBoxes_;
    std::vector<FileDialogRequest> fileDialogs_;
    int menusShown_ = 0;
};

}  // namespace platform::gui
