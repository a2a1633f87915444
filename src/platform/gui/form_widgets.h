#pragma once
// The Qt widgets that draw the texts of labels, check boxes and group boxes as the form lays
// them out: rows broken as on Windows (label_rows.h), and a group box caption that stays above
// the units placed right below it.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

namespace platform::gui {

class FormLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A caption with more than one row stands in rows beside the box, as the unit's height allows.
class FormCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // As on Windows, a click anywhere on the unit toggles it.
    bool hitButton(const QPoint& position) const override;
    void paintEvent(QPaintEvent* event) override;
};

// The caption is one pixel height high, a little in from the left on the frame's top line; the
// units that the form places right below it do not reach it.
class FormGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform::gui
