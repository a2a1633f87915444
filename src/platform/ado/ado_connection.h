#pragma once
// "ADODB.Connection": one Qt SQL ODBC connection. Statements run forward-only and their results
// are fetched whole; on SQLite they pass through the dialect adapter first.
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <string>
#include <vector>

#include "platform/ado/connection_string.h"
#include "platform/automation/dispatch.h"

namespace platform::ado {

struct StatementResult {
    bool hasRows = false;
    std::vector<QString> names;       // as the result delivers them
    std::vector<QString> baseTables;  // the table of each column; empty for an expression
    std::vector<std::vector<automation::Value>> rows;
    int rowsAffected = -1;
};

class ConnectionObject : public automation::Dispatch {
public:
    ConnectionObject();
    ~ConnectionObject() override;

    automation::Value Invoke(std::string_view member, automation::CallKind kind,
                             const std::vector<automation::Value>& args) override;

    bool IsOpen() const;
    // Runs statement (GBK) with its "?" values bound in order; throws CallError on failure.
    StatementResult Run(const std::string& statement,
                        const std::vector<automation::Value>& parameters = {});
    // The statement in this DBMS's quoting of a table or column name.
    QString QuotedName(const QString& name) const;
    ServingDriver driver() const { return driver_; }

private:
    void Open(const std::string& connectionString);
    void Close();
    void RequireOpen() const;
    QString ToDriverText(const QString& text) const;
    QString FromDriverText(const QString& text) const;
    [[noreturn]] void Fail(const QSqlError& error, const char* fallback) const;

    QString name_;
    QSqlDatabase database_;
    ServingDriver driver_ = ServingDriver::Other;
    bool narrowDriver_ = false;
    bool inTransaction_ = false;
};

}  // namespace platform::ado
