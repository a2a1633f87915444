#pragma once
// "ADODB.Connection": one ODBC connection through the C API of unixODBC. Statements run
// forward-only and their results are fetched whole; statements with values are prepared once
// and run again as long as the connection keeps them; on SQLite they pass through the dialect
// adapter first. Every run ends with its cursor closed, so that nothing keeps a transaction
// open behind an autocommitted change.
//
// Waits are bounded as ADO bounds them: ConnectionTimeout (15 s) for a login and CommandTimeout
// (30 s) for each statement, properties read and written at any time (a login takes the value
// in force when it starts; 0 waits without end). On SQLite the driver's lock wait bounds a
// statement instead. A statement that fails because the link to the server is gone marks the
// link lost and is not sent again; the next statement logs in again first, with the same
// connection string and no prepared statements. When that login fails, statements fail at once
// for as long as a login may wait, so that a run of statements on a dead server costs one wait,
// not one per statement. Errors holds the errors of the last failed statement.
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ado/ado_errors.h"
#include "platform/ado/connection_string.h"
#include "platform/ado/link_state.h"
#include "platform/ado/odbc_handle.h"
#include "platform/ado/statement_cache.h"
#include "platform/ado/statement_result.h"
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
                        const std::vector<automation::Value>& parameters = {});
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
    std::optional<automation::CallError> LinkError(const std::vector<Diagnostic>& records);
    bool ConnectionDead() const;
    void ApplyCommandTimeout(const OdbcHandle& statement) const;
    void Close();
    void RequireOpen() const;
    void SetAutocommit(bool on);
    StatementResult RunDirect(const QString& text);
    // The statement kept under key, or text prepared and kept under it.
    PreparedStatement& Prepared(const std::string& key, const QString& text);
    StatementResult RunPrepared(const QString& text, const std::vector<automation::Value>& values);
    // The result of the run that gave result, or its error thrown; the cursor is closed
    // either way.
    StatementResult Finish(SQLRETURN result, const OdbcHandle& statement);
    // Closes the cursor of a run that failed and keeps its diagnostics in Errors; throws the
    // link's error instead when they say that the server did not answer or the link went.
    std::vector<Diagnostic> CloseFailedRun(const OdbcHandle& statement);

    OdbcHandle environment_;
    OdbcHandle connection_;
    OdbcHandle direct_;
    StatementCache prepared_;
    ServingDriver driver_ = ServingDriver::Other;
    QString driverConnectionString_;
    bool wide_ = true;
    bool open_ = false;
    bool inTransaction_ = false;
    LinkState link_;
    std::shared_ptr<ErrorsObject> errors_ = std::make_shared<ErrorsObject>();
};

}  // namespace platform::ado
