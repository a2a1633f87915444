#pragma once
// Connection strings as the program builds them (ODBC with a Driver pair, or Jet's OLE DB form),
// rewritten into the form that the library serving the named driver reads.
#include <QString>
#include <optional>
#include <string_view>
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

// The string that the driver manager receives for connectionString, GBK bytes as the program
// builds them. The string is split into its pairs byte by byte and only then is each key and
// value read as GBK text, so that no value's last byte can join the mark after it into one
// two-byte character. A value that is no GBK text (a lead byte without its trail byte) cannot
// reach the driver as given: the result holds an error that names it.
DriverConnectionString ForServingDriver(std::string_view connectionString);

// The pairs of a GBK connection string by the ODBC grammar, split byte by byte as above and then
// read as GBK text; empty, with error naming the cause, when a brace is not closed or a key or
// value is no GBK text.
std::optional<std::vector<Attribute>> ParseGbkOdbcAttributes(std::string_view connectionString,
                                                             QString& error);

// The Server value as FreeTDS is given it: "host\instance,port" becomes "host,port" and a final
// comma with no port after it goes; the one value that the rewriting changes.
QString FreeTdsServer(const QString& server);

// The same with the serving driver given, for strings that name a Driver.
DriverConnectionString WriteForDriver(const std::vector<Attribute>& attributes,
                                      ServingDriver driver);

}  // namespace platform::ado
