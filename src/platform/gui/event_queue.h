#pragma once
// Delivers operation events one at a time: an event raised while a handler runs (also inside
// that handler's message processing, a message box or a dialog) waits and is delivered, in
// order, after the running handler returns. The start of an operation (a button's click, a menu
// choice) raised while the running handler processes its pending messages is dropped instead,
// as a disabled control would drop it: one operation must not begin inside another.
#include <deque>
#include <functional>

namespace platform::gui {

enum class EventKind {
    HeldBack,         // waits for the running handler
    StartsOperation,  // dropped while the running handler processes its messages, else waits
};

class EventQueue {
public:
    // Runs call now when no handler runs, else queues it (or drops it, see EventKind). A call
    // with a key is dropped while an earlier call with the same key still waits (timer ticks do
    // not pile up).
    void Raise(std::function<void()> call, const void* key = nullptr,
               EventKind kind = EventKind::HeldBack);
    bool HandlerRunning() const { return running_; }

    // Marks the running handler's processing of pending messages for as long as it lives.
    class MessageProcessing {
    public:
        explicit MessageProcessing(EventQueue& queue)
            : queue_(queue), outer_(queue.processingMessages_) {
            queue_.processingMessages_ = queue_.running_;
        }
        ~MessageProcessing() { queue_.processingMessages_ = outer_; }
        MessageProcessing(const MessageProcessing&) = delete;
        MessageProcessing& operator=(const MessageProcessing&) = delete;

    private:
        EventQueue& queue_;
        bool outer_;
    };

private:
    struct Pending {
        std::function<void()> call;
        const void* key;
    };
    std::deque<Pending> pending_;
    bool running_ = false;
    bool processingMessages_ = false;
};

}  // namespace platform::gui
