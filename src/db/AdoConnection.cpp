/*
 * Wraps one ADO connection and the ADOX catalog bound to it. Each Open variant builds its
 * connection string and goes through OpenConnection, which creates a new connection object and
 * binds a catalog only once the connection reports itself open. CreateTable works through that
 * catalog, while CreateTableBySql and Execute use the connection alone. Outcomes are read from
 * LastErrorText after the call instead of from exceptions. Close releases both objects.
 */
#include "db/AdoConnection.h"

#include <cmath>

#include "db/ConnectionStrings.h"
#include "platform/files/program_files.h"

using platform::automation::CreateObject;
using platform::automation::LastErrorText;
using platform::automation::Object;
using platform::automation::Value;

AdoConnection::AdoConnection() {
    // Every instance initialises COM and its destructor uninitialises it, so the calls stay paired
    // per object.
    platform::automation::CoInitialize();
}

AdoConnection::~AdoConnection() {
    // Both objects are released before COM is uninitialised, since a release after that would call
    // into an uninitialised library.
    Catalog.Release();
    Connection.Release();
    platform::automation::CoUninitialize();
}

Object AdoConnection::GetCatalog() {
    return Catalog.AddRef();
}

Object AdoConnection::GetConnection() {
    return Connection.AddRef();
}

bool AdoConnection::OpenConnection(const std::string& connectionString) {
    Connection = CreateObject("ADODB.Connection");
    Connection.Call("Open", {connectionString});
    if (!IsOpen()) {
        return false;
    }
    // The catalog is created only for a connection that opened, and it shares that connection.
    Catalog = CreateObject("ADOX.Catalog");
    Catalog.Put("ActiveConnection", Connection);
    return true;
}

bool AdoConnection::OpenWithConnectionString(const std::string& connectionString) {
    return OpenConnection(connectionString);
}

bool AdoConnection::OpenAccessDatabase(std::string& fileName, const std::string& password) {
    // "data" becomes "data.mdb", "data.mdb" stays as it is, and any name shorter than four
    // characters gets the suffix.
    if (fileName.size() < 4 || fileName.compare(fileName.size() - 4, 4, ".mdb") != 0) {
        fileName += ".mdb";
    }
    // Checked here, so a missing file gives false without a connection object being created.
    if (!platform::FileExists(fileName)) {
        return false;
    }
    return OpenConnection(AccessConnectionString(fileName, password));
}

bool AdoConnection::OpenSqlServer(const std::string& server, const std::string& database,
                                  const std::string& userId, const std::string& password) {
    return OpenConnection(SqlServerConnectionString(server, database, userId, password));
}

bool AdoConnection::OpenSqlServerTrusted(const std::string& server, const std::string& database) {
    return OpenConnection(SqlServerTrustedConnectionString(server, database));
}

bool AdoConnection::OpenMySql(const std::string& server, const std::string& database,
                              const std::string& userId, const std::string& password,
                              std::string& port) {
    // The port is set in the caller's variable before the string is built, so the caller sees
    // "3306" afterwards.
    if (port.empty()) {
        port = "3306";
    }
    return OpenConnection(MySqlConnectionString(server, database, userId, password, port));
}

bool AdoConnection::OpenMySql(const std::string& server, const std::string& database,
                              const std::string& userId, const std::string& password) {
    // A local empty port: the shared overload turns it into "3306", and no caller variable is
    // changed.
    std::string port;
    return OpenMySql(server, database, userId, password, port);
}

void AdoConnection::Close() {
    // The connection is closed before its reference is dropped, and the catalog is released with
    // it, so GetCatalog and GetConnection return empty objects until the next Open.
    Connection.Call("Close");
    Connection.Release();
    Catalog.Release();
}

bool AdoConnection::CreateTable(const std::string& tableName,
                                const std::vector<ColumnDefinition>& definitions) {
    Object table = CreateObject("ADOX.Table");
    table.Put("Name", tableName);
    for (const auto& definition : definitions) {
        Object column = CreateObject("ADOX.Column");
        // ParentCatalog is set before Properties is read: ADOX exposes provider properties such as
        // AutoIncrement only on a column bound to a catalog.
        column.Put("ParentCatalog", Catalog);
        column.Put("Name", definition.Name);
        column.Put("Type", definition.Type);
        column.Put("DefinedSize", definition.DefinedSize);
        Object properties = column.GetObject("Properties");
        Object autoIncrement = properties.GetObject("Item", {"AutoIncrement"});
        autoIncrement.Put("Value", false);
        Object columns = table.GetObject("Columns");
        // Type and DefinedSize also go to Append as its own arguments, besides being set on the
        // column.
        columns.Call("Append", {column, definition.Type, definition.DefinedSize});
    }
    Object tables = Catalog.GetObject("Tables");
    tables.Call("Append", {table});
    // The result is read from LastErrorText once, after the table is appended to the catalog.
    return LastErrorText().empty();
}

bool AdoConnection::CreateTableBySql(const std::string& tableName,
                                     const std::vector<SqlColumnDefinition>& definitions) {
    // Columns {id, INT} and {name, TEXT} on table t give "CREATE TABLE t(id INT,name TEXT)";
    // commas go only between columns.
    std::string statement = "CREATE TABLE " + tableName + "(";
    for (size_t i = 0; i < definitions.size(); ++i) {
        statement += definitions[i].Name + " " + definitions[i].TypeText;
        if (i + 1 < definitions.size()) {
            statement += ",";
        }
    }
    statement += ")";
    Connection.Call("Execute", {statement, 0, 0});
    return LastErrorText().empty();
}

Object AdoConnection::Execute(const std::string& statement) {
    return Connection.CallObject("Execute", {statement, 0, 0});
}

bool AdoConnection::IsOpen() {
    // State arrives as a number and 1 is ADO's open state, compared with a tolerance. A failed
    // read, as on an empty connection object, leaves error text and gives false.
    double state = Connection.GetNumber("State");
    return LastErrorText().empty() && std::fabs(state - 1) <= 1e-7;
}

// Each transaction call reports true only when it left no error text.
bool AdoConnection::BeginTrans() {
    Connection.Call("BeginTrans");
    return LastErrorText().empty();
}

bool AdoConnection::CommitTrans() {
    Connection.Call("CommitTrans");
    return LastErrorText().empty();
}

bool AdoConnection::RollbackTrans() {
    Connection.Call("RollbackTrans");
    return LastErrorText().empty();
}
