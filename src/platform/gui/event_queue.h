#pragma once
// Delivers operation events one at a time: an event raised while a handler runs (also inside
// that handler's message processing, a message box or a dialog) waits and is delivered, in
// order, after the running handler returns.
#include <deque>
#include <functional>

namespace platform::gui {

class EventQueue {
public:
    // Runs call now when no handler runs, else queues it. A call with a key is dropped while an
    // earlier call with the same key still waits (timer ticks do not pile up).
    void Raise(std::function<void()> call, const void* key = nullptr);
    bool HandlerRunning() const { return running_; }

private:
    struct Pending {
        std::function<void()> call;
        const void* key;
    };
    std::deque<Pending> pending_;
    bool running_ = false;
};

}  // namespace platform::gui
