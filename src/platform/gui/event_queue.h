#pragma once
// Delivers events one at a time. While a handler runs, an event waits and is delivered, in
// order, after the running handler returns; while that handler processes its pending messages,
// an event that touches only the boxes, the ticks and the selection runs at once instead, in the
// order the operator acted, and the start of an operation (a button's click, a menu choice, the
// pop-up menu) is dropped, as a disabled control would drop it: one operation must not begin
// inside another. When a handler returns, the operator's input that queued up while it ran
// outside its message processing is dropped, as a busy window drops it: it was aimed at a window
// that has changed since.
#include <deque>
#include <functional>

namespace platform::gui {

enum class EventKind {
    AtOnce,           // runs at once inside the running handler's message processing
    HeldBack,         // waits for the running handler (what reloads the list)
    StartsOperation,  // dropped while the running handler processes its messages, else waits
};

class EventQueue {
public:
    // dropQueuedInput lets the window take what queued up for it, the operator's input dropped.
    explicit EventQueue(std::function<void()> dropQueuedInput = {})
        : dropQueuedInput_(std::move(dropQueuedInput)) {}

    // Runs call now when no handler runs, else queues it (or runs or drops it, see EventKind).
    // A call with a key is dropped while an earlier call with the same key still waits (timer
    // ticks do not pile up).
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
    void RunHandler(const std::function<void()>& call);

    std::function<void()> dropQueuedInput_;
    std::deque<Pending> pending_;
    bool running_ = false;
    bool processingMessages_ = false;
};

}  // namespace platform::gui
