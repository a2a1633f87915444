#pragma once
// "ADODB.Connection": one ODBC connection through the C API of unixODBC. Statements run
// forward-only and their results are fetched whole; statements with values are prepared once
// and run again as long as the connection keeps them; on SQLite they pass through the dialect
// adapter first. Every run ends with its cursor closed, so that nothing keeps a transaction
// open behind an autocommitted change.
//
// Waits are bounded as ADO bounds them: ConnectionTimeout (15 s) for a login and CommandTimeout
// (30 s) for each statement with its results, properties read and written at any time (a login
// takes the value in force when it starts; 0 waits without end). A statement still running at
// its timeout is cancelled; when the server does not answer the cancel within a few seconds,
// the link is given up. On SQLite the driver's lock wait bounds a statement instead. A statement
// that fails because the link to the server is gone marks the link lost and is not sent again; the
// next statement logs in again first, with the same connection string and no prepared statements,
// and returns to the database the session was using, or runs nothing. When that login fails,
// statements fail at once for as long as a login may wait, so that a run of statements on a dead
// server costs one wait, not one per statement. A transaction open when the link went is lost with
// it: statements are refused until it is ended. Errors holds the errors of the last failed
// statement.
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ado/ado_errors.h"
#include "platform/ado/connection_string.h"
#include "platform/ado/driver_run.h"
#include "platform/ado/link_state.h"
#include "platform/ado/odbc_handle.h"
#include "platform/ado/sqlite_journal_mode.h"
#include "platform/ado/statement_cache.h"
#include "platform/ado/statement_kind.h"
#include "platform/ado/statement_result.h"
#include "platform/ado/statement_thread.h"
#include "platform/automation/dispatch.h"

namespace platform::ado {

class ConnectionObject : public automation::Dispatch {
public:
    ConnectionObject();
    ~ConnectionObject() override;

    automation::Value Invoke(std::string_view member, automation::CallKind kind,
                             const std::vector<automation::Value>& args) override;

    bool IsOpen() const { return open_; }
    // Runs statement (GBK) with its "?" values bound in order; throws CallError on failure.
    StatementResult Run(const std::string& statement,
                        const std::vector<automation::Value>& parameters = {},
                        StatementOrigin origin = StatementOrigin::Program);
    // The statement in this DBMS's quoting of a table or column name.
    QString QuotedName(const QString& name) const;
    ServingDriver driver() const { return driver_; }
    // The connection string as the driver manager received it.
    const QString& driverConnectionString() const { return driverConnectionString_; }

private:
    void Open(const std::string& connectionString);
    // Logs in with the driver's connection string, within the connection timeout; throws
    // CallError.
    void LogIn();
    // Logs in again after the link was lost, or fails at once while a failed login is recent.
    void RestoreLink();
    // When records, of a statement that failed, say that the server did not answer in time or
    // that the link went: the error to throw, with Errors set and the link marked lost when it
    // is gone.
    std::optional<automation::CallError> LinkError(const std::vector<Diagnostic>& records,
                                                   bool cancelled = false);
    bool ConnectionDead() const;
    // The database the driver says the session uses; empty when it does not say.
    QString CurrentCatalog() const;
    // After a statement that may have changed a table's shape or the session, run or failed: no
    // kept statement runs again, the database a new login returns to is read again, and an
    // SQLite shop gets its journal mode back.
    void SessionMayHaveChanged();
    // After a statement that may have changed the session: keeps its database for a new login.
    void RememberCatalog();
    // Makes a new login use the database that the session was using; throws CallError when it
    // cannot.
    void ReturnToCatalog();
    // Throws the error of a request on the connection that gave result, unless it succeeded;
    // one that failed because the link went marks it lost.
    void CheckConnectionRequest(SQLRETURN result);
    void BeginTransaction();
    void EndTransaction(SQLSMALLINT end);
    void ApplyCommandTimeout(const OdbcHandle& statement) const;
    void Close();
    void RequireOpen() const;
    void SetAutocommit(bool on);
    StatementResult RunDirect(const QString& text);
    // The statement kept under key, or text prepared and kept under it.
    PreparedStatement& Prepared(const std::string& key, const QString& text);
    StatementResult RunPrepared(const QString& text, const std::vector<automation::Value>& values);
    // Runs statement by execute and reads its results within the command timeout, on the
    // statement thread unless the driver bounds its own waits or there is no timeout. A run not
    // ended even by a cancel is given up on: the link is lost and its timeout thrown.
    DriverRun Execute(const OdbcHandle& statement, std::function<SQLRETURN()> execute);
    // Hands the connection, with its statements, over to the run given up on, to be freed when
    // that run ends; the link is lost.
    void GiveUpLink();
    // The result of run, or its error thrown with Errors set: the link's error when the server
    // did not answer in time or the link went.
    StatementResult Finish(DriverRun run);

    OdbcHandle environment_;
    OdbcHandle connection_;
    // On the heap, as the prepared statements are: a run given up on keeps running on it.
    std::unique_ptr<OdbcHandle> direct_;
    StatementCache prepared_;
    ServingDriver driver_ = ServingDriver::Other;
    QString driverConnectionString_;
    bool wide_ = true;
    bool open_ = false;
    LinkState link_;
    std::shared_ptr<ErrorsObject> errors_ = std::make_shared<ErrorsObject>();
    SqliteJournalMode journalMode_;
    std::unique_ptr<StatementThread> thread_;
    // Threads of runs given up on, each until its run has ended; before the environment goes.
    std::vector<std::unique_ptr<StatementThread>> givenUp_;
};

}  // namespace platform::ado
