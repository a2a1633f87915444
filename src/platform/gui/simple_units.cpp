// Labels, check boxes, buttons and group boxes.
#include <QPushButton>

#include "platform/gui/form_widgets.h"
#include "platform/gui/live_form.h"
#include "platform/gui/qt_text.h"
#include "platform/gui/runtime_units.h"

namespace platform::gui {
namespace {

// When the design gives no colour the widget keeps the palette it inherits. Otherwise only the
// given role is replaced in a copy of the palette, so every other role keeps its value.
void SetTextColour(QWidget& widget, const std::optional<Rgb>& colour, QPalette::ColorRole role) {
    if (!colour) {
        return;
    }
    QPalette palette = widget.palette();
    palette.setColor(role, QColor(colour->red, colour->green, colour->blue));
    widget.setPalette(palette);
}

}  // namespace

LabelUnit::LabelUnit(LiveForm& form, const Unit& design, QWidget* parent)
    : RuntimeUnit(form, design), label_(new FormLabel(parent)) {
    // Plain text format stops a caption that starts with markup from being drawn as rich text. The
    // text is set last, after wrapping and colour are in place.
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
    // The label's text goes through LinesToQt, while the check box and group box captions go
    // through ToQt.
    label_->setText(LinesToQt(text));
}

CheckBoxUnit::CheckBoxUnit(LiveForm& form, const Unit& design, QWidget* parent)
    : RuntimeUnit(form, design), box_(new FormCheckBox(parent)) {
    box_->setChecked(design.ticked);
    SetCaption(design.caption);
    // Qt emits clicked only when the operator activates the box, not on setChecked. So only the
    // operator's tick raises Click. Using box_ as the connection's context ends the connection
    // when the widget is destroyed.
    QObject::connect(box_, &QCheckBox::clicked, box_, [this] { Raise(Event::Click); });
}

QWidget* CheckBoxUnit::Widget() {
    return box_;
}

bool CheckBoxUnit::Ticked() const {
    return box_->isChecked();
}

void CheckBoxUnit::SetTicked(bool ticked) {
    // setChecked emits no clicked signal, which is why writing the tick raises no event.
    box_->setChecked(ticked);
}

void CheckBoxUnit::SetCaption(std::string_view caption) {
    box_->setText(ToQt(caption));
}

ButtonUnit::ButtonUnit(LiveForm& form, const Unit& design, QWidget* parent)
    : RuntimeUnit(form, design), button_(new QPushButton(ToQt(design.caption), parent)) {
    // The button raises only Click; its caption is fixed from the design when it is built.
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { Raise(Event::Click); });
}

QWidget* ButtonUnit::Widget() {
    return button_;
}

GroupBoxUnit::GroupBoxUnit(LiveForm& form, const Unit& design, QWidget* parent)
    : RuntimeUnit(form, design), box_(new FormGroupBox(ToQt(design.caption), parent)) {
    // The design colour is set on the group box's WindowText role, the same role the label uses
    // for its text.
    SetTextColour(*box_, design.colour, QPalette::WindowText);
}

QWidget* GroupBoxUnit::Widget() {
    return box_;
}

}  // namespace platform::gui
