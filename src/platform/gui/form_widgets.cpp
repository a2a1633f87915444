/*
 * Paints label texts, check box captions and group box captions using rows from label_rows, spaced
 * by RowPitch and drawn by DrawRows. FormLabel always draws its own rows. FormCheckBox draws its
 * own only when the caption needs two or more rows, and otherwise leaves it to Qt. FormGroupBox
 * paints its frame and caption itself unless the title is empty.
 */
#include "platform/gui/form_widgets.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/gui/label_rows.h"

namespace platform::gui {
namespace {

// How far in from the left a group box caption starts, and the gap that it leaves in the frame
// on either side.
constexpr int kCaptionIndent = 8;
constexpr int kCaptionGap = 2;

int PixelHeight(const QWidget& widget) {
    // A font set by pixel size reports that size; one set in points reports -1, so the font
    // metrics' height stands in.
    return widget.font().pixelSize() > 0 ? widget.font().pixelSize()
                                         : widget.fontMetrics().height();
}

// Draws rows pitch apart from top, each in the middle of its pitch; a CJK character is as high
// as the pixel height.
void DrawRows(QPainter& painter, const QStringList& rows, QPoint topLeft, int pitch,
              int pixelHeight) {
    // Each row's glyphs, pixelHeight high, are centred in their pitch, and their bottom pixel sits
    // on the baseline. For example, top 0, pitch 16 and pixel height 12 give 0 + 2 + 12 - 1 = 13.
    int baseline = topLeft.y() + (pitch - pixelHeight) / 2 + pixelHeight - 1;
    for (const QString& row : rows) {
        painter.drawText(QPointF(topLeft.x(), baseline), row);
        baseline += pitch;
    }
}

}  // namespace

void FormLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const int pixelHeight = PixelHeight(*this);
    const QStringList rows = TextRows(text(), wordWrap(), width(), pixelHeight);
    DrawRows(painter, rows, QPoint(0, 0),
             RowPitch(rows.size(), height(), pixelHeight, fontMetrics().lineSpacing()),
             pixelHeight);
}

bool FormCheckBox::hitButton(const QPoint& position) const {
    return rect().contains(position);
}

void FormCheckBox::paintEvent(QPaintEvent* event) {
    const int pixelHeight = PixelHeight(*this);
    const int textLeft = style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                         style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    const QStringList rows =
        FittedRows(text(), width() - textLeft - 2, height() / pixelHeight, pixelHeight);
    if (rows.size() < 2) {
        QCheckBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The text is cleared so that the style draws only the indicator; the rows are drawn beside
    // it.
    option.text.clear();
    painter.drawControl(QStyle::CE_CheckBox, option);
    painter.setPen(option.palette.color(QPalette::WindowText));
    const int pitch = RowPitch(rows.size(), height(), pixelHeight, fontMetrics().lineSpacing());
    const int rowsHeight = static_cast<int>(rows.size()) * pitch;
    // The block of rows is centred vertically in the unit.
    DrawRows(painter, rows, QPoint(textLeft, (height() - rowsHeight) / 2), pitch, pixelHeight);
}

void FormGroupBox::paintEvent(QPaintEvent* event) {
    if (title().isEmpty()) {
        QGroupBox::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const int pixelHeight = PixelHeight(*this);
    // The frame's top line runs through the middle of the caption's height.
    const int frameTop = pixelHeight / 2;
    painter.setPen(palette().color(QPalette::Window).darker(140));
    painter.drawRect(0, frameTop, width() - 1, height() - frameTop - 1);
    const QRect caption(kCaptionIndent - kCaptionGap, 0,
                        fontMetrics().horizontalAdvance(title()) + 2 * kCaptionGap, pixelHeight);
    // Filling the caption's rectangle, a gap wider than the text on each side, erases the frame
    // line behind the caption.
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    // The caption is one row with a pitch of one pixel height, so it stays within the top
    // pixelHeight pixels.
    DrawRows(painter, {title()}, QPoint(kCaptionIndent, 0), pixelHeight, pixelHeight);
}

}  // namespace platform::gui
