// The units that are not shown: the timer and the file dialog.
#include "platform/gui/live_form.h"
#include "platform/gui/qt_interactions.h"
#include "platform/gui/qt_text.h"
#include "platform/gui/runtime_units.h"

namespace platform::gui {

TimerUnit::TimerUnit(LiveForm& form, const Unit& design, QObject* owner)
    : RuntimeUnit(form, design), timer_(new QTimer(owner)) {
    timer_->setObjectName(ToQt(design.name));
    // Ticks that come while a handler runs wait as one.
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { Raise(Event::Tick, 0, this); });
    // The design interval goes through SetInterval, so a design interval of 0 creates the timer
    // stopped.
    SetInterval(design.interval);
}

// The interval is stored in every case. A positive value starts or restarts the timer:
// SetInterval(500) ticks every 500 ms from now on. Zero or less stops it.
void TimerUnit::SetInterval(int milliseconds) {
    timer_->setInterval(milliseconds);
    if (milliseconds > 0) {
        timer_->start();
    } else {
        timer_->stop();
    }
}

int TimerUnit::Interval() const {
    // A stopped timer reads 0, whatever interval was last stored.
    return timer_->isActive() ? timer_->interval() : 0;
}

// No widget exists. Kind, folder and file name wait in the fields until Show.
FileDialogUnit::FileDialogUnit(LiveForm& form, const Unit& design) : RuntimeUnit(form, design) {}

void FileDialogUnit::SetKind(int kind) {
    // Only 1 selects Save; 0 and every other value select Open.
    kind_ = kind == 1 ? FileDialogKind::Save : FileDialogKind::Open;
}

void FileDialogUnit::SetInitialFolder(std::string_view folder) {
    folder_ = folder;
}

void FileDialogUnit::SetFileName(std::string_view fileName) {
    fileName_ = fileName;
}

void FileDialogUnit::Show() {
    const FileDialogRequest request{
        kind_, folder_, fileName_, design_.filter, design_.defaultExtension, design_.dialogTitle};
    // A cancelled dialog yields no value, so the file name becomes empty and the name set before
    // Show is lost.
    fileName_ = CurrentInteractions().ShowFileDialog(request).value_or(std::string());
}

}  // namespace platform::gui
