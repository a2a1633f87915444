// The handles' operations: each finds its unit in the live window and hands the call on.
#include "platform/gui/units.h"

#include <QApplication>
#include <cstdlib>

#include "platform/gui/interactions.h"
#include "platform/gui/live_form.h"
#include "platform/gui/qt_interactions.h"
#include "platform/gui/runtime_units.h"

namespace platform::gui {
namespace {

// Each call looks the unit up again by the handle's name in the current live form, with the unit
// type the caller expects. There is no caching, so a handle stays valid across windows that are
// rebuilt.
template <class UnitType>
UnitType& Resolve(const UnitHandle& handle) {
    return LiveForm::Require().Get<UnitType>(handle.Name());
}

}  // namespace

std::string Window::Title() const {
    return Resolve<WindowUnit>(*this).Title();
}

void Window::SetTitle(std::string_view title) const {
    Resolve<WindowUnit>(*this).SetTitle(title);
}

void Window::SetSize(int width, int height) const {
    Resolve<WindowUnit>(*this).SetSize(width, height);
}

int Window::MessageBox(std::string_view text, std::string_view title, unsigned style) const {
    // The lookup only checks that the window unit exists. The box itself is shown through the
    // current interactions, with text and title copied into the request.
    Resolve<WindowUnit>(*this);
    return CurrentInteractions().ShowMessageBox({std::string(text), std::string(title), style});
}

void Window::ProcessMessages() const {
    // This call does no unit lookup, so it needs a live form but not this window's name.
    LiveForm& form = LiveForm::Require();
    // The processing guard lives exactly as long as processEvents runs, so it covers only the
    // events handled here.
    const EventQueue::MessageProcessing processing(form.Events());
    QApplication::processEvents();
}

bool Window::CloseRequested() const {
    // The lookup only checks the window name; the answer comes from the form.
    Resolve<WindowUnit>(*this);
    return LiveForm::Require().CloseRequested();
}

void Window::PopupMenu() const {
    LiveForm& form = LiveForm::Require();
    Resolve<WindowUnit>(*this);
    // The menu tree comes from the form's design. A dismissed menu yields no value and raises
    // nothing.
    if (const std::optional<int> chosen = CurrentInteractions().ShowPopupMenu(form.Design().menu)) {
        form.RaiseMenuItem(*chosen);
    }
}

void Window::EndProgram() const {
    // No unit is looked up. std::exit runs static destructors and exit routines, but local objects
    // of running handlers are not destroyed.
    std::exit(0);
}

int Window::RunMessageLoop() const {
    Resolve<WindowUnit>(*this);
    // The return value is the code that QApplication::exec returns when the loop ends.
    return QApplication::exec();
}

std::string EditBox::Text() const {
    return Resolve<EditBoxUnit>(*this).Text();
}

void EditBox::SetText(std::string_view text) const {
    Resolve<EditBoxUnit>(*this).SetText(text);
}

void EditBox::SetVisible(bool visible) const {
    // Visibility goes through SetShown, the program's request; a unit wholly outside its parent's
    // client area stays hidden anyway.
    Resolve<EditBoxUnit>(*this).SetShown(visible);
}

void EditBox::SetEnabled(bool enabled) const {
    Resolve<EditBoxUnit>(*this).SetEnabled(enabled);
}

void Label::SetText(std::string_view text) const {
    Resolve<LabelUnit>(*this).SetText(text);
}

void Label::SetVisible(bool visible) const {
    Resolve<LabelUnit>(*this).SetShown(visible);
}

bool CheckBox::Ticked() const {
    return Resolve<CheckBoxUnit>(*this).Ticked();
}

void CheckBox::SetTicked(bool ticked) const {
    Resolve<CheckBoxUnit>(*this).SetTicked(ticked);
}

void CheckBox::SetCaption(std::string_view caption) const {
    Resolve<CheckBoxUnit>(*this).SetCaption(caption);
}

void CheckBox::SetEnabled(bool enabled) const {
    Resolve<CheckBoxUnit>(*this).SetEnabled(enabled);
}

void Button::SetEnabled(bool enabled) const {
    Resolve<ButtonUnit>(*this).SetEnabled(enabled);
}

void GroupBox::SetVisible(bool visible) const {
    Resolve<GroupBoxUnit>(*this).SetShown(visible);
}

void GroupBox::SetTop(int top) const {
    GroupBoxUnit& box = Resolve<GroupBoxUnit>(*this);
    // The rest of the placement is read back from the widget, so only the top changes. For
    // example, a box at left 10, top 40, size 200×100 given SetTop(60) ends at left 10, top 60,
    // size 200×100.
    const QRect place = box.Widget()->geometry();
    // Going through the unit's SetGeometry rather than the widget lets the units placed on the box
    // show or hide by their new place.
    box.SetGeometry(place.x(), top, place.width(), place.height());
}

void GroupBox::SetWidth(int width) const {
    GroupBoxUnit& box = Resolve<GroupBoxUnit>(*this);
    const QRect place = box.Widget()->geometry();
    // Left, top and height are kept; only the width changes.
    box.SetGeometry(place.x(), place.y(), width, place.height());
}

void GroupBox::SetHeight(int height) const {
    GroupBoxUnit& box = Resolve<GroupBoxUnit>(*this);
    const QRect place = box.Widget()->geometry();
    // Left, top and width are kept; only the height changes.
    box.SetGeometry(place.x(), place.y(), place.width(), height);
}

void ReportList::SetVisible(bool visible) const {
    Resolve<ReportListUnit>(*this).SetShown(visible);
}

int ReportList::RowCount() const {
    return Resolve<ReportListUnit>(*this).RowCount();
}

std::string ReportList::CellText(int row, int column) const {
    return Resolve<ReportListUnit>(*this).CellText(row, column);
}

bool ReportList::Ticked(int row) const {
    return Resolve<ReportListUnit>(*this).Ticked(row);
}

int ReportList::SelectedRow() const {
    return Resolve<ReportListUnit>(*this).SelectedRow();
}

void ReportList::SetSelectedRow(int row) const {
    Resolve<ReportListUnit>(*this).SetSelectedRow(row);
}

void ReportList::SetListItemData(std::string_view block) const {
    Resolve<ReportListUnit>(*this).SetListItemData(block);
}

int TabStrip::CurrentTab() const {
    return Resolve<TabStripUnit>(*this).CurrentTab();
}

void TabStrip::SetCurrentTab(int tab) const {
    Resolve<TabStripUnit>(*this).SetCurrentTab(tab);
}

std::string TabStrip::TabCaption(int tab) const {
    return Resolve<TabStripUnit>(*this).TabCaption(tab);
}

void TabStrip::SetTabCaption(int tab, std::string_view caption) const {
    Resolve<TabStripUnit>(*this).SetTabCaption(tab, caption);
}

void TabStrip::SetTabEnabled(int tab, bool enabled) const {
    Resolve<TabStripUnit>(*this).SetTabEnabled(tab, enabled);
}

void TabStrip::SetVisible(bool visible) const {
    Resolve<TabStripUnit>(*this).SetShown(visible);
}

void TabStrip::SetPosition(int left, int top) const {
    TabStripUnit& strip = Resolve<TabStripUnit>(*this);
    // The strip keeps its width and height; only its left and top move.
    const QRect place = strip.Widget()->geometry();
    strip.SetGeometry(left, top, place.width(), place.height());
}

void Timer::SetInterval(int milliseconds) const {
    Resolve<TimerUnit>(*this).SetInterval(milliseconds);
}

void FileDialog::SetKind(int kind) const {
    Resolve<FileDialogUnit>(*this).SetKind(kind);
}

void FileDialog::SetInitialFolder(std::string_view folder) const {
    Resolve<FileDialogUnit>(*this).SetInitialFolder(folder);
}

void FileDialog::SetFileName(std::string_view fileName) const {
    Resolve<FileDialogUnit>(*this).SetFileName(fileName);
}

void FileDialog::Show() const {
    // The dialog is modal, so FileName already holds the result when this returns.
    Resolve<FileDialogUnit>(*this).Show();
}

std::string FileDialog::FileName() const {
    // The result is returned by value, so a later Show does not change a name the caller already
    // holds.
    return Resolve<FileDialogUnit>(*this).FileName();
}

}  // namespace platform::gui
