/*
 * Runs one piece of work at a time on its own thread while the caller waits until a deadline.
 * After the deadline the statement is cancelled, and the caller waits kCancelWait longer before
 * giving up. Objects handed over while work still runs are released by the worker once it
 * finishes.
 */
#include "platform/ado/statement_thread.h"

#include <sqlext.h>

namespace platform::ado {

StatementThread::StatementThread() : thread_([this] { Serve(); }) {}

StatementThread::~StatementThread() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

StatementThread::Ending StatementThread::Run(std::function<void()> work, SQLHSTMT statement,
                                             Clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    work_ = std::move(work);
    done_ = false;
    changed_.notify_all();
    const auto ended = [this] { return done_; };
    // The predicate makes a spurious wakeup, or a notify from another source, keep waiting until
    // done_ is true or the deadline passes.
    if (changed_.wait_until(lock, deadline, ended)) {
        return Ending::InTime;
    }
    lock.unlock();
    // The mutex is released around SQLCancel so the worker can still take it and set done_
    // meanwhile.
    SQLCancel(statement);
    lock.lock();
    return changed_.wait_until(lock, deadline + kCancelWait, ended) ? Ending::Cancelled
                                                                    : Ending::GivenUp;
}

void StatementThread::HandOver(std::shared_ptr<void> leftovers) {
    std::unique_lock lock(mutex_);
    // While work still runs, the worker keeps leftovers and releases them after it finishes.
    // Otherwise they are released here, outside the lock.
    if (!done_) {
        leftovers_ = std::move(leftovers);
        return;
    }
    lock.unlock();
    leftovers.reset();
}

bool StatementThread::Busy() {
    std::lock_guard lock(mutex_);
    return !done_;
}

void StatementThread::Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return work_ || stop_; });
        // Stop takes effect only when no work is pending, so work queued before destruction still
        // runs.
        if (!work_) {
            return;
        }
        std::function<void()> work = std::move(work_);
        work_ = nullptr;
        lock.unlock();
        work();
        work = nullptr;
        lock.lock();
        done_ = true;
        std::shared_ptr<void> leftovers = std::move(leftovers_);
        changed_.notify_all();
        lock.unlock();
        // Leftovers are destroyed after unlocking, so their destructors never run while holding
        // mutex_.
        leftovers.reset();
        lock.lock();
    }
}

}  // namespace platform::ado
