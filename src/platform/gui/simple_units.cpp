// Labels, check boxes, buttons and group boxes.
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTextLayout>

#include "platform/gui/label_rows.h"
#include "platform/gui/live_form.h"
#include "platform/gui/qt_text.h"
#include "platform/gui/runtime_units.h"

namespace platform::gui {
namespace {

void SetTextColour(QWidget& widget, const std::optional<Rgb>& colour, QPalette::ColorRole role) {
    if (!colour) {
        return;
    }
    QPalette palette = widget.palette();
    palette.setColor(role, QColor(colour->red, colour->green, colour->blue));
    widget.setPalette(palette);
}

// A check box caption broken into the lines that fit beside the box, when the unit is high
// enough for more than one line; the last line that fits ends in "…" when text is left over.
QString FittedCaption(const QCheckBox& box, const QString& caption) {
    const QFontMetrics metrics(box.font());
    const int maxLines = box.height() / metrics.lineSpacing();
    if (maxLines < 2) {
        return caption;
    }
    const int width = box.width() - box.style()->pixelMetric(QStyle::PM_IndicatorWidth) -
                      box.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) - 2;
    QTextLayout layout(caption, box.font());
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() + 1 == maxLines) {
            lines << metrics.elidedText(caption.mid(line.textStart()), Qt::ElideRight, width);
            break;
        }
        lines << caption.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

// A label that lays its text out as Windows does (see WrapLikeWindows), its rows as far apart as
// the font's pixel height: the designed texts fit their units and stand beside the boxes they
// name.
class FormLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const int pixelHeight =
            font().pixelSize() > 0 ? font().pixelSize() : fontMetrics().height();
        int top = 0;
        for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
            const QStringList rows = wordWrap() ? WrapLikeWindows(paragraph, width(), pixelHeight)
                                                : QStringList{paragraph};
            for (const QString& row : rows) {
                // CJK characters stand on the baseline almost as high as the pixel height.
                painter.drawText(QPointF(0, top + pixelHeight - 1), row);
                top += pixelHeight;
            }
        }
    }
};

}  // namespace

LabelUnit::LabelUnit(LiveForm& form, const Unit& design, QWidget* parent)
    : RuntimeUnit(form, design), label_(new FormLabel(parent)) {
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setWordWrap(design.wraps);
    SetTextColour(*label_, design.colour, QPalette::WindowText);
    SetText(design.text);
}

QWidget* LabelUnit::Widget() {
    return label_;
}

void LabelUnit::SetText(std::string_view text) {
    label_->setText(LinesToQt(text));
}

CheckBoxUnit::CheckBoxUnit(LiveForm& form, const Unit& design, QWidget* parent)
    : RuntimeUnit(form, design), box_(new QCheckBox(parent)) {
    box_->resize(design.place.width, design.place.height);
    box_->setChecked(design.ticked);
    SetCaption(design.caption);
    QObject::connect(box_, &QCheckBox::clicked, box_, [this] { Raise(Event::Click); });
}

QWidget* CheckBoxUnit::Widget() {
    return box_;
}

bool CheckBoxUnit::Ticked() const {
    return box_->isChecked();
}

void CheckBoxUnit::SetTicked(bool ticked) {
    box_->setChecked(ticked);
}

void CheckBoxUnit::SetCaption(std::string_view caption) {
    const QString text = ToQt(caption);
    box_->setAccessibleName(text);
    box_->setText(FittedCaption(*box_, text));
}

ButtonUnit::ButtonUnit(LiveForm& form, const Unit& design, QWidget* parent)
    : RuntimeUnit(form, design), button_(new QPushButton(ToQt(design.caption), parent)) {
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { Raise(Event::Click); });
}

QWidget* ButtonUnit::Widget() {
    return button_;
}

GroupBoxUnit::GroupBoxUnit(LiveForm& form, const Unit& design, QWidget* parent)
    : RuntimeUnit(form, design), box_(new QGroupBox(ToQt(design.caption), parent)) {
    SetTextColour(*box_, design.colour, QPalette::WindowText);
}

QWidget* GroupBoxUnit::Widget() {
    return box_;
}

}  // namespace platform::gui
