/*
 * Builds a form's edit box as a Qt widget: a QPlainTextEdit for multi-line input, otherwise a
 * QLineEdit that accepts only digits or masks with asterisks. The constructor applies the design's
 * text colour and text. WatchEvents raises the unit's GotFocus and DoubleClick events without
 * eating Qt's events. Text and SetText convert between GBK and Qt, with line conversions for the
 * multi-line box.
 */
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QRegularExpressionValidator>
#include <QScrollBar>

#include "platform/gui/event_watcher.h"
#include "platform/gui/live_form.h"
#include "platform/gui/qt_text.h"
#include "platform/gui/runtime_units.h"

namespace platform::gui {
namespace {

// Masked boxes show every character as "*".
class AsteriskMaskStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_LineEdit_PasswordCharacter) {
            return '*';
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QStyle* MaskStyle() {
    // QPointer turns null when the style is destroyed, as when qApp, its parent, goes away, so a
    // later call creates a new style. Every masked box shares this one style.
    static QPointer<AsteriskMaskStyle> style;
    if (!style) {
        style = new AsteriskMaskStyle;
        style->setParent(qApp);
    }
    return style;
}

// The focus that the operator gives, by mouse, keyboard or as the window's first focus; not the
// focus that comes back when the window is activated again or a pop-up closes.
bool IsGivenFocus(const QEvent* event) {
    if (event->type() != QEvent::FocusIn) {
        return false;
    }
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    // Qt gives these two reasons when focus returns after the window is activated again or a
    // pop-up closes; any other reason counts as given focus.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

EditBoxUnit::EditBoxUnit(LiveForm& form, const Unit& design, QWidget* parent)
    : RuntimeUnit(form, design) {
    QWidget* widget = nullptr;
    if (design.input == InputMode::MultiLine) {
        lines_ = new QPlainTextEdit(parent);
        lines_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Tab moves to the next unit instead of typing a tab character into the text.
        lines_->setTabChangesFocus(true);
        widget = lines_;
        // Focus arrives on the editor itself, but mouse events reach its viewport, so the double
        // click is watched there.
        WatchEvents(lines_, lines_->viewport());
    } else {
        line_ = new QLineEdit(parent);
        if (design.input == InputMode::DigitsOnly) {
            // The pattern allows an empty text and any run of digits, so a typed non-digit is
            // refused.
            line_->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9]*")), line_));
        } else if (design.input == InputMode::Masked) {
            // The style supplies '*' as the password character, and Password echo mode shows every
            // character as it.
            line_->setStyle(MaskStyle());
            line_->setEchoMode(QLineEdit::Password);
        }
        widget = line_;
        WatchEvents(line_, line_);
    }
    if (design.colour) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Text,
                         QColor(design.colour->red, design.colour->green, design.colour->blue));
        widget->setPalette(palette);
    }
    // The design's text goes through SetText after the widget exists, so it gets the same GBK
    // conversion as later changes.
    SetText(design.text);
}

void EditBoxUnit::WatchEvents(QWidget* focusWidget, QWidget* mouseWidget) {
    // Each watcher is a child of the widget it watches, so Qt deletes it with that widget;
    // returning false lets every event reach the widget as usual.
    new EventWatcher(focusWidget, [this](QEvent* event) {
        if (IsGivenFocus(event)) {
            Raise(Event::GotFocus);
        }
        return false;
    });
    new EventWatcher(mouseWidget, [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            Raise(Event::DoubleClick);
        }
        return false;
    });
}

QWidget* EditBoxUnit::Widget() {
    return line_ ? static_cast<QWidget*>(line_) : static_cast<QWidget*>(lines_);
}

std::string EditBoxUnit::Text() const {
    return line_ ? ToGbk(line_->text()) : LinesFromQt(lines_->toPlainText());
}

void EditBoxUnit::SetText(std::string_view text) {
    if (line_) {
        line_->setText(ToQt(text));
    } else {
        lines_->setPlainText(LinesToQt(text));
    }
}

}  // namespace platform::gui
