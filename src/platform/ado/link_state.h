#pragma once
// The state of a connection's link to its server: the waits it allows (ConnectionTimeout for a
// login, CommandTimeout for a statement), whether the link was lost, why and until when the last
// new login failed, and the session that a new login is to put back: the database it was using,
// and whether a transaction was open, which a lost link loses.
#include <QString>
#include <chrono>
#include <string>

namespace platform::ado {

class LinkState {
public:
    using Clock = std::chrono::steady_clock;

    // FreeTDS holds a wait in milliseconds in a signed 32-bit integer: a longer one would wrap
    // round to a short wait.
    static constexpr int kLongestWait = 2147483;  // seconds

    int connectionTimeout() const { return connectionTimeout_; }
    int commandTimeout() const { return commandTimeout_; }
    // Sets a wait to seconds cut to whole seconds (0 waits without end); false, changing
    // nothing, for a negative wait or one longer than kLongestWait.
    bool SetConnectionTimeout(double seconds) { return SetWait(connectionTimeout_, seconds); }
    bool SetCommandTimeout(double seconds) { return SetWait(commandTimeout_, seconds); }

    bool lost() const { return lost_; }
    // The link went; an open transaction went with it.
    void MarkLost();
    // A login succeeded: the link is up and no failure is remembered.
    void Restored();
    // The connection was opened or closed: a link with no session to put back; the waits stay.
    void Reset();
    // A new login failed for failure (GBK): statements fail at once with it for as long as a
    // login may wait.
    void LoginFailed(std::string failure);
    // True unless a new login failed less than a login's wait ago.
    bool MayLogIn() const;
    const std::string& loginFailure() const { return loginFailure_; }

    // The database the session was using, as the driver last said; empty until it said.
    const QString& catalog() const { return catalog_; }
    void SetCatalog(QString catalog) { catalog_ = std::move(catalog); }

    bool inTransaction() const { return inTransaction_; }
    // True from the loss of the link inside a transaction until the transaction is ended.
    bool transactionLost() const { return transactionLost_; }
    void TransactionBegun() { inTransaction_ = true; }
    void TransactionEnded();

private:
    static bool SetWait(int& wait, double seconds);

    int connectionTimeout_ = 15;
    int commandTimeout_ = 30;
    bool lost_ = false;
    std::string loginFailure_;
    Clock::time_point nextLogin_{};
    QString catalog_;
    bool inTransaction_ = false;
    bool transactionLost_ = false;
};

}  // namespace platform::ado
