#pragma once
// Calls a function for every event that reaches one object; the function's true eats the event.
#include <QEvent>
#include <QObject>
#include <functional>

namespace platform::gui {

class EventWatcher : public QObject {
public:
    EventWatcher(QObject* watched, std::function<bool(QEvent*)> onEvent)
        : QObject(watched), onEvent_(std::move(onEvent)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return onEvent_(event); }

private:
    std::function<bool(QEvent*)> onEvent_;
};

}  // namespace platform::gui
