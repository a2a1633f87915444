#pragma once
// Connection strings as the program builds them (ODBC with a Driver pair, or Jet's OLE DB form),
// rewritten into the form that the library serving the named driver reads.
#include <QString>
#include <optional>
#include <vector>

namespace platform::ado {

struct Attribute {
    QString key;
    QString value;
    bool operator==(const Attribute&) const = default;
};

// Parses "key=value;..." by the ODBC grammar: a value in braces may hold ";", and "}}" inside
// braces stands for "}". Empty when a brace is not closed.
std::optional<std::vector<Attribute>> ParseOdbcAttributes(const QString& text);

// Parses an OLE DB string: a value in double (or single) quotes may hold ";", and a doubled
// quotation mark inside stands for one. Empty when a quote is not closed.
std::optional<std::vector<Attribute>> ParseOleDbAttributes(const QString& text);

// Which library serves a driver, read from the odbcinst.ini in force.
enum class ServingDriver { Sqlite, FreeTds, MariaDb, Other };
ServingDriver ServingDriverOf(const QString& driverName);

struct DriverConnectionString {
    QString text;   // what the driver manager receives
    QString error;  // non-empty when the string cannot be carried to its driver
    ServingDriver driver = ServingDriver::Other;
};

// The string that the driver manager receives for connectionString.
DriverConnectionString ForServingDriver(const QString& connectionString);

// The same with the serving driver given, for strings that name a Driver.
DriverConnectionString WriteForDriver(const std::vector<Attribute>& attributes,
                                      ServingDriver driver);

}  // namespace platform::ado
