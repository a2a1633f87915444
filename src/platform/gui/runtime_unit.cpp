/*
 * Gives every runtime unit its shared behaviour and builds the top-level window. A unit is shown
 * only while its shown flag is set and its rectangle overlaps its parent's area. Moving or
 * resizing a unit therefore re-checks both the unit and every unit placed directly on it. The
 * window widget routes the operator's close through LiveForm::MayClose and draws its own icon.
 */
#include <QCloseEvent>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include "platform/gui/form_window_property.h"
#include "platform/gui/live_form.h"
#include "platform/gui/qt_text.h"
#include "platform/gui/runtime_units.h"

namespace platform::gui {
namespace {

class WindowWidget : public QWidget {
public:
    explicit WindowWidget(LiveForm& form) : form_(form) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        // Ignoring keeps the window open; the retry that MayClose queued closes it later.
        if (form_.MayClose()) {
            event->accept();
        } else {
            event->ignore();
        }
    }

private:
    LiveForm& form_;
};

// The window's icon: 64 x 64 pixels in 256 colours.
QIcon WindowIcon() {
    // Drawn at run time in full colour, then reduced to an 8-bit indexed image.
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0, 96, 192));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(40);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("商"));
    painter.end();
    return QIcon(QPixmap::fromImage(image.convertToFormat(QImage::Format_Indexed8)));
}

}  // namespace

// By default every page is the unit's own widget.
QWidget* RuntimeUnit::ChildArea(int) {
    return Widget();
}

void RuntimeUnit::SetShown(bool shown) {
    shown_ = shown;
    ApplyVisibility();
}

void RuntimeUnit::ApplyVisibility() {
    QWidget* widget = Widget();
    // The top-level window and units without a widget are left alone.
    if (widget == nullptr || widget->isWindow()) {
        return;
    }
    // The parent's area is in its own coordinates, as is the child's geometry. A child at x=500 in
    // a parent 400 wide does not intersect it and is hidden.
    const QRect parentArea(QPoint(0, 0), widget->parentWidget()->size());
    widget->setVisible(shown_ && parentArea.intersects(widget->geometry()));
}

void RuntimeUnit::SetEnabled(bool enabled) {
    Widget()->setEnabled(enabled);
}

void RuntimeUnit::SetGeometry(int left, int top, int width, int height) {
    Widget()->setGeometry(left, top, width, height);
    Placed();
    ApplyVisibility();
    // The window's children carry an empty parent name, so the window passes an empty string.
    form_.ApplyChildVisibility(design_.kind == UnitKind::Window ? std::string() : design_.name);
}

void RuntimeUnit::Raise(Event event, int argument, const void* key) {
    form_.Raise(design_.name, event, argument, key);
}

WindowUnit::WindowUnit(LiveForm& form, const Unit& design)
    : RuntimeUnit(form, design), widget_(new WindowWidget(form)) {
    widget_->setObjectName(ToQt(design.name));
    widget_->setProperty(kFormWindowProperty, true);
    // Closing the window can end the application's event loop.
    widget_->setAttribute(Qt::WA_QuitOnClose);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(12);
    widget_->setFont(font);
    widget_->setWindowIcon(WindowIcon());
    widget_->setWindowTitle(ToQt(design.caption));
    widget_->setGeometry(design.place.left, design.place.top, design.place.width,
                         design.place.height);
}

WindowUnit::~WindowUnit() {
    delete widget_;
}

std::string WindowUnit::Title() const {
    return ToGbk(widget_->windowTitle());
}

void WindowUnit::SetTitle(std::string_view title) {
    widget_->setWindowTitle(ToQt(title));
}

void WindowUnit::SetSize(int width, int height) {
    // Keeps the window's current position.
    SetGeometry(widget_->x(), widget_->y(), width, height);
}

}  // namespace platform::gui
