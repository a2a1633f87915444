#pragma once
// Typed handles on the units of the live window, addressed by unit name. A handle is a constant
// that names its unit; each operation finds the unit in the window that exists at that moment
// (a call without such a unit is a programming fault and ends the program). Texts are GBK.
#include <string>
#include <string_view>

namespace platform::gui {

// Windows message-box styles and results, as the system uses them.
inline constexpr unsigned kMbOk = 0x0;
inline constexpr unsigned kMbYesNo = 0x4;
inline constexpr unsigned kMbIconError = 0x10;
inline constexpr unsigned kMbIconWarning = 0x30;
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;  // a box closed without one of its buttons
inline constexpr int kIdYes = 6;
inline constexpr int kIdNo = 7;

class UnitHandle {
public:
    constexpr explicit UnitHandle(const char* name) : name_(name) {}
    constexpr const char* Name() const { return name_; }

private:
    const char* name_;
};

class Window : public UnitHandle {
public:
    using UnitHandle::UnitHandle;
    std::string Title() const;
    void SetTitle(std::string_view title) const;
    void SetSize(int width, int height) const;
    // Shows a modal box over the window; an empty title leaves the runtime's caption.
    // Returns kIdOk, kIdYes or kIdNo for the button pressed.
    int MessageBox(std::string_view text, std::string_view title = {},
                   unsigned style = kMbOk) const;
    // Lets the window handle what is pending, then returns. What the operator does meanwhile to
    // the boxes, the ticks and the selection takes effect at once, in order; tab changes and
    // timer ticks wait until the running handler returns; the start of another operation is
    // dropped.
    void ProcessMessages() const;
    // The operator asked to close the window while a handler ran: the window closes once it
    // returns, and a batch ends after the row in progress.
    bool CloseRequested() const;
    // Pops up the form's menu tree at the mouse position; a chosen item raises its handler
    // after the running handler returns.
    void PopupMenu() const;
    // Ends the program at once with exit code 0 (exit routines run).
    [[noreturn]] void EndProgram() const;
    // Runs until the window has been closed; returns the exit code.
    int RunMessageLoop() const;
};

class EditBox : public UnitHandle {
public:
    using UnitHandle::UnitHandle;
    // A multi-line box reads and takes its line breaks as "\r\n".
    std::string Text() const;
    void SetText(std::string_view text) const;
    void SetVisible(bool visible) const;
    void SetEnabled(bool enabled) const;
};

class Label : public UnitHandle {
public:
    using UnitHandle::UnitHandle;
    void SetText(std::string_view text) const;
    void SetVisible(bool visible) const;
};

class CheckBox : public UnitHandle {
public:
    using UnitHandle::UnitHandle;
    // Writing the tick raises no event.
    bool Ticked() const;
    void SetTicked(bool ticked) const;
    void SetCaption(std::string_view caption) const;
    void SetEnabled(bool enabled) const;
};

class Button : public UnitHandle {
public:
    using UnitHandle::UnitHandle;
    void SetEnabled(bool enabled) const;
};

// Its children move, hide and are clipped with it; a child wholly outside its client area can
// be neither seen nor reached.
class GroupBox : public UnitHandle {
public:
    using UnitHandle::UnitHandle;
    void SetVisible(bool visible) const;
    void SetTop(int top) const;
    void SetWidth(int width) const;
    void SetHeight(int height) const;
};

// The report list with a tick box in every row. Rows and columns count from 0; row -1 (none
// selected) and rows or columns beyond the list read as empty cells and no tick.
class ReportList : public UnitHandle {
public:
    using UnitHandle::UnitHandle;
    void SetVisible(bool visible) const;
    int RowCount() const;
    std::string CellText(int row, int column) const;
    bool Ticked(int row) const;
    int SelectedRow() const;
    void SetSelectedRow(int row) const;  // -1 clears the selection
    // Replaces all rows with those of one ListItemData block, in one model reset; ticks clear.
    void SetListItemData(std::string_view block) const;
};

// Tabs count from 0. An unavailable tab stays, greyed, and cannot be chosen. Writing the current
// tab raises no event.
class TabStrip : public UnitHandle {
public:
    using UnitHandle::UnitHandle;
    int CurrentTab() const;
    void SetCurrentTab(int tab) const;
    std::string TabCaption(int tab) const;
    void SetTabCaption(int tab, std::string_view caption) const;
    void SetTabEnabled(int tab, bool enabled) const;
    void SetVisible(bool visible) const;
    void SetPosition(int left, int top) const;
};

class Timer : public UnitHandle {
public:
    using UnitHandle::UnitHandle;
    // 0 stops the timer; any other value ticks every that many milliseconds.
    void SetInterval(int milliseconds) const;
};

class FileDialog : public UnitHandle {
public:
    using UnitHandle::UnitHandle;
    void SetKind(int kind) const;  // 0 open a file, 1 save a file
    void SetInitialFolder(std::string_view folder) const;
    void SetFileName(std::string_view fileName) const;
    // Modal. The file name becomes the chosen path, or the empty text when cancelled.
    void Show() const;
    std::string FileName() const;
};

}  // namespace platform::gui
