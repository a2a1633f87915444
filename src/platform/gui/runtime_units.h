#pragma once
// The runtime's units: each holds its Qt widget (or timer, or dialog settings) and carries out
// the operations of its kind. Texts cross this layer as GBK.
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <string>
#include <string_view>

#include "platform/gui/form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeView;

namespace platform::gui {

class LiveForm;
class ListModel;
class TabStripWidget;

class RuntimeUnit {
public:
    RuntimeUnit(LiveForm& form, const Unit& design)
        : form_(form), design_(design), shown_(design.visible) {}
    virtual ~RuntimeUnit() = default;
    RuntimeUnit(const RuntimeUnit&) = delete;
    RuntimeUnit& operator=(const RuntimeUnit&) = delete;

    const Unit& Design() const { return design_; }
    // The widget, or null for the timer and the file dialog.
    virtual QWidget* Widget() { return nullptr; }
    // The widget that holds units placed on the given page (tab strips) or on the unit.
    virtual QWidget* ChildArea(int page);
    // Lays out the unit's own parts after its widget was moved or sized.
    virtual void Placed() {}

    // The program's show or hide. A unit wholly outside its parent's client area stays hidden.
    void SetShown(bool shown);
    void ApplyVisibility();
    void SetEnabled(bool enabled);
    // Moves and sizes the widget; units placed on it then show or hide by their place.
    void SetGeometry(int left, int top, int width, int height);

protected:
    void Raise(Event event, int argument = 0, const void* key = nullptr);
    LiveForm& form_;
    const Unit& design_;

private:
    bool shown_;
};

class WindowUnit : public RuntimeUnit {
public:
    WindowUnit(LiveForm& form, const Unit& design);
    ~WindowUnit() override;
    QWidget* Widget() override { return widget_; }
    std::string Title() const;
    void SetTitle(std::string_view title);
    void SetSize(int width, int height);

private:
    QWidget* widget_;
};

class EditBoxUnit : public RuntimeUnit {
public:
    EditBoxUnit(LiveForm& form, const Unit& design, QWidget* parent);
    QWidget* Widget() override;
    std::string Text() const;
    void SetText(std::string_view text);

private:
    void WatchEvents(QWidget* focusWidget, QWidget* mouseWidget);
    QPointer<QLineEdit> line_;
    QPointer<QPlainTextEdit> lines_;
};

class LabelUnit : public RuntimeUnit {
public:
    LabelUnit(LiveForm& form, const Unit& design, QWidget* parent);
    QWidget* Widget() override;
    void SetText(std::string_view text);

private:
    QPointer<QLabel> label_;
};

class CheckBoxUnit : public RuntimeUnit {
public:
    CheckBoxUnit(LiveForm& form, const Unit& design, QWidget* parent);
    QWidget* Widget() override;
    bool Ticked() const;
    void SetTicked(bool ticked);
    void SetCaption(std::string_view caption);

private:
    QPointer<QCheckBox> box_;
};

class ButtonUnit : public RuntimeUnit {
public:
    ButtonUnit(LiveForm& form, const Unit& design, QWidget* parent);
    QWidget* Widget() override;

private:
    QPointer<QPushButton> button_;
};

class GroupBoxUnit : public RuntimeUnit {
public:
    GroupBoxUnit(LiveForm& form, const Unit& design, QWidget* parent);
    QWidget* Widget() override;

private:
    QPointer<QGroupBox> box_;
};

class ReportListUnit : public RuntimeUnit {
public:
    ReportListUnit(LiveForm& form, const Unit& design, QWidget* parent);
    QWidget* Widget() override;
    int RowCount() const;
    std::string CellText(int row, int column) const;
    bool Ticked(int row) const;
    int SelectedRow() const;
    void SetSelectedRow(int row);
    void SetListItemData(std::string_view block);

private:
    QPointer<QTreeView> view_;
    ListModel* model_;
};

class TabStripUnit : public RuntimeUnit {
public:
    TabStripUnit(LiveForm& form, const Unit& design, QWidget* parent);
    QWidget* Widget() override;
    QWidget* ChildArea(int page) override;
    void Placed() override;
    int CurrentTab() const;
    void SetCurrentTab(int tab);
    std::string TabCaption(int tab) const;
    void SetTabCaption(int tab, std::string_view caption);
    void SetTabEnabled(int tab, bool enabled);

private:
    QPointer<TabStripWidget> strip_;
    bool writing_ = false;  // the program writes: no event
};

class TimerUnit : public RuntimeUnit {
public:
    TimerUnit(LiveForm& form, const Unit& design, QObject* owner);
    void SetInterval(int milliseconds);
    int Interval() const;

private:
    QPointer<QTimer> timer_;
};

class FileDialogUnit : public RuntimeUnit {
public:
    FileDialogUnit(LiveForm& form, const Unit& design);
    void SetKind(int kind);
    void SetInitialFolder(std::string_view folder);
    void SetFileName(std::string_view fileName);
    void Show();
    const std::string& FileName() const { return fileName_; }

private:
    FileDialogKind kind_ = FileDialogKind::Open;
    std::string folder_;
    std::string fileName_;
};

}  // namespace platform::gui
