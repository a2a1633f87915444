#include "support/gui_operator.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <cstdlib>

#include "platform/gui/form_window_property.h"
#include "platform/text/gbk.h"

namespace testing_support {
namespace {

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
    return found->isActive() ? found->interval() : 0;
}

}  // namespace testing_support
