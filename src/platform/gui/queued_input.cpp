/*
 * Drops the mouse, key, wheel and context-menu events waiting in the queue by filtering them out
 * for one pass of processEvents; every other event is delivered.
 */
#include "platform/gui/queued_input.h"

#include <QCoreApplication>
#include <QEvent>

namespace platform::gui {
namespace {

bool IsOperatorInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::Wheel:
            return true;
        default:
            return false;
    }
}

class InputDropper : public QObject {
protected:
    // Returning true swallows the event before any object sees it.
    bool eventFilter(QObject*, QEvent* event) override { return IsOperatorInput(event->type()); }
};

}  // namespace

void DropQueuedInput() {
    InputDropper dropper;
    // An application-wide filter sees events for every object. It is removed after the one pass,
    // before the dropper on the stack goes away.
    QCoreApplication::instance()->installEventFilter(&dropper);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&dropper);
}

}  // namespace platform::gui
