#pragma once
// "ADODB.Connection": one ODBC connection through the C API of unixODBC. Statements run
// forward-only and their results are fetched whole; statements with values are prepared once
// and run again as long as the connection keeps them; on SQLite they pass through the dialect
// adapter first. Every run ends with its cursor closed, so that nothing keeps a transaction
// open behind an autocommitted change.
#include <QString>
#include <string>
#include <vector>

#include "platform/ado/connection_string.h"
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

    OdbcHandle environment_;
    OdbcHandle connection_;
    OdbcHandle direct_;
    StatementCache prepared_;
    ServingDriver driver_ = ServingDriver::Other;
    QString driverConnectionString_;
    bool wide_ = true;
    bool open_ = false;
    bool inTransaction_ = false;
};

}  // namespace platform::ado
