/*
 * Runs handlers one at a time. A Raise made while no handler runs takes the loop: it runs its own
 * call, then drains the calls that nested Raises queued, in order, and calls dropQueuedInput_
 * after each handler. A keyed call is not queued while a call with the same key still waits.
 */
#include "platform/gui/event_queue.h"

#include <algorithm>

namespace platform::gui {

void EventQueue::Raise(std::function<void()> call, const void* key, EventKind kind) {
    if (running_) {
        if (processingMessages_ && kind == EventKind::AtOnce) {
            call();
            return;
        }
        if (processingMessages_ && kind == EventKind::StartsOperation) {
            return;
        }
        const bool waiting = key != nullptr && std::any_of(pending_.begin(), pending_.end(),
                                                           [key](const Pending& pending) {
                                                               return pending.key == key;
                                                           });
        if (!waiting) {
            pending_.push_back({std::move(call), key});
        }
        return;
    }
    running_ = true;
    RunHandler(call);
    // Calls raised by queued handlers join the back of pending_ and run in this same loop.
    while (!pending_.empty()) {
        Pending next = std::move(pending_.front());
        pending_.pop_front();
        RunHandler(next.call);
    }
    running_ = false;
}

void EventQueue::RunHandler(const std::function<void()>& call) {
    call();
    if (dropQueuedInput_) {
        dropQueuedInput_();
    }
}

}  // namespace platform::gui
