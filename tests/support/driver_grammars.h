#pragma once
// How two ODBC drivers read the connection string that they receive, written after their
// sources, to check what the ADO layer hands them.
#include <QString>
#include <utility>
#include <vector>

namespace testing_support {

using DriverPairs = std::vector<std::pair<QString, QString>>;

// FreeTDS 1.3.17 (odbc_parse_connect_string): pairs up to the first zero character; the keyword
// runs from the first character that is not ";" or a blank up to "="; a value that begins with
// "{" runs up to the first "}" followed by ";" (or to the end), any other value up to ";".
// Later pairs win over earlier ones of the same keyword.
DriverPairs FreeTdsPairs(const QString& text);

// The SQLite3 ODBC driver 0.9998 (getdsnattr): the keyword runs from the first character that
// is not ";" up to "=", its value up to the next ";"; no braces. The first pair of a keyword
// wins.
DriverPairs SqlitePairs(const QString& text);

}  // namespace testing_support
