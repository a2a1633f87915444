/*
 * Drives the live form window from tests. Each action finds the window by its form-window
 * property, then the named widget in it, and records a failure and aborts when either is missing
 * or of the wrong kind. Clicks and keys go through QTest as synthetic events, while ticking a row
 * and opening a context menu also act directly. QueuedInput records clicks ahead of time as owned
 * Qt events plus one xdotool command line, to be posted later or played on the X server. Readers
 * turn Qt text back into GBK.
 */
#include "support/gui_operator.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

#include "platform/gui/form_window_property.h"
#include "platform/text/gbk.h"

namespace testing_support {
namespace {

// Takes the first top-level widget with the form-window property set; the abort keeps callers from
// going on with a null window.
QWidget* Window() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->property(platform::gui::kFormWindowProperty).toBool()) {
            return widget;
        }
    }
    ADD_FAILURE() << "no window";
    std::abort();
}

template <class WidgetType = QWidget>
WidgetType* Find(std::string_view unit) {
    QWidget* window = Window();
    const QString name = platform::FromGbk(unit);
    // The unit may be the window itself; otherwise it is the first descendant with that object
    // name. A missing widget and one of another kind both make qobject_cast give null.
    QWidget* widget = window->objectName() == name ? window : window->findChild<QWidget*>(name);
    auto* typed = qobject_cast<WidgetType*>(widget);
    if (typed == nullptr) {
        ADD_FAILURE() << "no unit " << platform::GbkToUtf8(unit) << " of the expected kind";
        std::abort();
    }
    return typed;
}

QTreeView* List(std::string_view list) {
    return Find<QTreeView>(list);
}

// Aims at column 1 of the row. A negative row aims 5 pixels below the last row, in the middle of
// the viewport: a last row ending at y 39 gives y 44, and with no rows the empty QRect's bottom of
// -1 gives y 4.
QPoint RowPoint(QTreeView* view, int row) {
    if (row < 0) {
        const int rows = view->model()->rowCount();
        const QRect last = rows > 0 ? view->visualRect(view->model()->index(rows - 1, 1)) : QRect();
        return QPoint(view->viewport()->width() / 2, last.bottom() + 5);
    }
    return view->visualRect(view->model()->index(row, 1)).center();
}

// The focus comes only to a widget of the active window.
void ActivateWindow() {
    QWidget* window = Window();
    window->activateWindow();
    QApplication::setActiveWindow(window);
}

}  // namespace

void Click(std::string_view unit) {
    auto* button = Find<QAbstractButton>(unit);
    QPoint point = button->rect().center();
    // For a check box, the click lands on the indicator rectangle the style reports, not the
    // centre of the whole widget with its label.
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
        QStyleOptionButton option;
        option.initFrom(box);
        point = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
    }
    QTest::mouseClick(button, Qt::LeftButton, {}, point);
}

void TypeText(std::string_view unit, std::string_view text) {
    GiveFocus(unit);
    QWidget* widget = Find(unit);
    for (const QChar character : platform::FromGbk(text)) {
        // ASCII goes through keyClick as real keys; any other character is sent with no key code
        // and the character as the event's text.
        if (character.unicode() < 0x80) {
            QTest::keyClick(widget, character.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }
}

void GiveFocus(std::string_view unit) {
    ActivateWindow();
    Find(unit)->setFocus(Qt::MouseFocusReason);
}

void DoubleClick(std::string_view unit, int row) {
    QWidget* widget = Find(unit);
    if (auto* view = qobject_cast<QTreeView*>(widget)) {
        // The first press of a real double-click selects the row before the double-click event.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, RowPoint(view, row));
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, RowPoint(view, row));
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(widget)) {
        // A plain text edit handles mouse input in its viewport, so the double-click is sent
        // there.
        QTest::mouseDClick(lines->viewport(), Qt::LeftButton, {},
                           lines->viewport()->rect().center());
    } else {
        QTest::mouseDClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
}

void ClickRow(std::string_view list, int row) {
    QTreeView* view = List(list);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, RowPoint(view, row));
}

void RightClickRow(std::string_view list, int row) {
    QTreeView* view = List(list);
    const QPoint point = RowPoint(view, row);
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, point);
    // A context menu event follows at the same point, with its screen position, so the view's menu
    // code runs as it would after a real right click.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, point,
                                view->viewport()->mapToGlobal(point));
    QApplication::sendEvent(view->viewport(), &menuEvent);
}

void SetRowTicked(std::string_view list, int row, bool ticked) {
    QAbstractItemModel* model = List(list)->model();
    model->setData(model->index(row, 0), ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

void ClickTab(std::string_view strip, int tab) {
    auto* bar = Find(strip)->findChild<QTabBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
}

void CloseWindow() {
    Window()->close();
}

void Wait(int milliseconds) {
    QTest::qWait(milliseconds);
}

void WaitForWindowOnScreen() {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Window()));
}

// Events wait here with their receivers until Post. The command starts as the program name and
// gains one move-and-click part per Add.
struct QueuedInput::Clicks {
    std::vector<std::pair<QObject*, std::unique_ptr<QEvent>>> events;
    std::string xdotool = "xdotool";
};

QueuedInput::QueuedInput() : clicks_(std::make_unique<Clicks>()) {}

QueuedInput::~QueuedInput() = default;

void QueuedInput::Click(std::string_view unit) {
    QWidget* widget = Find(unit);
    const QPoint centre = widget->rect().center();
    Add(widget, centre.x(), centre.y(), 1);
}

void QueuedInput::DoubleClickRow(std::string_view list, int row) {
    QTreeView* view = List(list);
    const QPoint point = RowPoint(view, row);
    Add(view->viewport(), point.x(), point.y(), 2);
}

// The events of `clicks` mouse clicks at (x, y) in widget: press and release, the second press
// with the double-click that Qt makes of it; and the same clicks for xdotool.
void QueuedInput::Add(QWidget* widget, int x, int y, int clicks) {
    const QPointF point(x, y);
    const QPointF global = widget->mapToGlobal(point);
    for (int click = 0; click < clicks; ++click) {
        std::vector<QEvent::Type> types = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease};
        if (click > 0) {
            // Two clicks thus yield five events: press, release, press, double-click, release.
            types.insert(types.begin() + 1, QEvent::MouseButtonDblClick);
        }
        for (const QEvent::Type type : types) {
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            clicks_->events.emplace_back(
                widget, std::make_unique<QMouseEvent>(type, point, global, Qt::LeftButton, held,
                                                      Qt::NoModifier));
        }
    }
    // A double-click at screen point (300, 200) appends " mousemove --sync 300 200 click --repeat
    // 2 --delay 100 1"; coordinates are truncated to whole pixels.
    clicks_->xdotool += " mousemove --sync " + std::to_string(static_cast<int>(global.x())) + " " +
                        std::to_string(static_cast<int>(global.y())) + " click --repeat " +
                        std::to_string(clicks) + " --delay 100 1";
}

void QueuedInput::Post() {
    for (auto& [receiver, event] : clicks_->events) {
        // postEvent takes ownership of each released event, and clearing the list makes a second
        // Post send nothing.
        QCoreApplication::postEvent(receiver, event.release());
    }
    clicks_->events.clear();
}

void QueuedInput::MakeOnXServer() const {
    EXPECT_EQ(std::system(clicks_->xdotool.c_str()), 0) << clicks_->xdotool;
    // The half-second pause lets the server deliver the clicks before the test goes on; the event
    // list is left untouched for Post.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

std::string WindowTitle() {
    return platform::ToGbk(Window()->windowTitle());
}

platform::gui::Place WindowPlace() {
    const QRect place = Window()->geometry();
    return {place.x(), place.y(), place.width(), place.height()};
}

bool IsShown(std::string_view unit) {
    return Find(unit)->isVisible();
}

bool IsEnabled(std::string_view unit) {
    return Find(unit)->isEnabled();
}

platform::gui::Place PlaceOf(std::string_view unit) {
    const QRect place = Find(unit)->geometry();
    return {place.x(), place.y(), place.width(), place.height()};
}

std::string TextOf(std::string_view unit) {
    QWidget* widget = Find(unit);
    QString text;
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        text = line->text();
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(widget)) {
        text = lines->toPlainText();
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        text = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        text = button->text();
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        text = group->title();
    }
    // The first matching kind decides, and any other widget gives empty text. Line breaks become
    // CR LF before conversion to GBK.
    return platform::ToGbk(text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

std::string DisplayedText(std::string_view unit) {
    return platform::ToGbk(Find<QLineEdit>(unit)->displayText());
}

bool IsTabEnabled(std::string_view strip, int tab) {
    return Find(strip)->findChild<QTabBar*>()->isTabEnabled(tab);
}

int TimerInterval(std::string_view timer) {
    auto* found = Window()->findChild<QTimer*>(platform::FromGbk(timer));
    if (found == nullptr) {
        ADD_FAILURE() << "no timer " << platform::GbkToUtf8(timer);
        return 0;
    }
    // A missing timer records a failure but gives 0 rather than aborting; a stopped timer also
    // reads 0.
    return found->isActive() ? found->interval() : 0;
}

}  // namespace testing_support
