#pragma once
// The driver's part of a statement run on a thread of its own, so that the statement can be
// bounded as a whole, its results included. At its deadline the statement is cancelled (ODBC
// lets SQLCancel reach a statement that runs on another thread); when the server has not
// answered the cancel a little later either, the caller stops waiting and leaves the run to
// end by itself, when the driver gives up on the server. What the caller hands over then (the
// connection that the run uses) is freed on this thread after the run.
#include <sql.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace platform::ado {

class StatementThread {
public:
    using Clock = std::chrono::steady_clock;
    // How long a server may take to answer a cancel.
    static constexpr std::chrono::seconds kCancelWait{2};

    enum class Ending { InTime, Cancelled, GivenUp };

    StatementThread();
    // Waits for the run that was given up on, if it still runs.
    ~StatementThread();
    StatementThread(const StatementThread&) = delete;
    StatementThread& operator=(const StatementThread&) = delete;

    // Runs work, which must not throw, on the thread and waits for it; at deadline cancels
    // statement, the one that work runs. After GivenUp the thread runs nothing more.
    Ending Run(std::function<void()> work, SQLHSTMT statement, Clock::time_point deadline);
    // After GivenUp: keeps leftovers until the run has ended, then frees them on the thread.
    void HandOver(std::shared_ptr<void> leftovers);
    // True while a run given up on still runs.
    bool Busy();

private:
    void Serve();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> work_;
    std::shared_ptr<void> leftovers_;
    bool done_ = true;
    bool stop_ = false;
    std::thread thread_;  // last: it starts once the rest is there
};

}  // namespace platform::ado
