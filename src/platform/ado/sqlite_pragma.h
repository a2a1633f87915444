#pragma once
// Pragmas run on an SQLite connection beside its statements, through a statement handle of their
// own, so that they leave the connection's errors and kept statements as they were.
#include <optional>
#include <string>

#include "platform/ado/odbc_handle.h"

namespace platform::ado {

// The text in column (from 1) of the pragma's first row; nothing when the pragma failed or gave
// no row. UTF-8.
std::optional<std::string> SqlitePragmaText(const OdbcHandle& connection, const char* pragma,
                                            int column = 1);

// The file of the connection's main database, as SQLite opened it (a full path); empty when
// the connection has none (an in-memory database) or cannot tell.
std::string SqliteDatabaseFile(const OdbcHandle& connection);

}  // namespace platform::ado
