#pragma once
// The system's connection to a database: an "ADODB.Connection" and, once it is open, an
// "ADOX.Catalog" bound to it. Builds the connection strings for SQL Server, Access and MySQL.
// Nothing is thrown and nothing is shown: failures come back as false or as an empty object.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/automation/automation.h"

struct ColumnDefinition {
    std::string Name;
    std::int32_t Type = 0;         // an ADO data type number, passed on unchanged
    std::int32_t DefinedSize = 0;  // the column's size as ADOX takes it
};

struct SqlColumnDefinition {
    std::string Name;
    std::string TypeText;  // the column's SQL type exactly as the statement carries it
};

class AdoConnection {
public:
    AdoConnection();
    virtual ~AdoConnection();
    AdoConnection(const AdoConnection&) = delete;
    AdoConnection& operator=(const AdoConnection&) = delete;

    // Further references to the members' objects (empty when the member is); the caller
    // releases them.
    virtual platform::automation::Object GetCatalog();
    virtual platform::automation::Object GetConnection();

    virtual bool OpenWithConnectionString(const std::string& connectionString);
    // Appends ".mdb" to fileName unless it ends in exactly ".mdb"; false at once when no such
    // file exists.
    virtual bool OpenAccessDatabase(std::string& fileName, const std::string& password = "");
    // server may be "address,port".
    virtual bool OpenSqlServer(const std::string& server, const std::string& database,
                               const std::string& userId, const std::string& password);
    virtual bool OpenSqlServerTrusted(const std::string& server, const std::string& database);
    // An empty port becomes "3306", also in the caller's variable.
    virtual bool OpenMySql(const std::string& server, const std::string& database,
                           const std::string& userId, const std::string& password,
                           std::string& port);
    virtual void Close();
    virtual bool CreateTable(const std::string& tableName,
                             const std::vector<ColumnDefinition>& definitions);
    virtual bool CreateTableBySql(const std::string& tableName,
                                  const std::vector<SqlColumnDefinition>& definitions);
    // The connection's Execute result (an "ADODB.Recordset", empty on failure).
    virtual platform::automation::Object Execute(const std::string& statement);
    virtual bool IsOpen();
    virtual bool BeginTrans();
    virtual bool CommitTrans();
    virtual bool RollbackTrans();

    // OpenMySql on port 3306.
    bool OpenMySql(const std::string& server, const std::string& database,
                   const std::string& userId, const std::string& password);

private:
    // Steps shared by the Open operations: a new connection object opened with
    // connectionString, and a catalog bound to it when it opened.
    bool OpenConnection(const std::string& connectionString);

    platform::automation::Object Catalog;
    platform::automation::Object Connection;
};
