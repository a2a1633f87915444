#pragma once
// Reads the whole result of an executed ODBC statement into compact columns.
#include "platform/ado/odbc_handle.h"
#include "platform/ado/statement_result.h"

namespace platform::ado {

// How the values of a column declared as a number are read: converted by the driver into the
// declared type, or as the text the driver holds, each kept as the kind of value it is (SQLite,
// whose columns hold values of any kind whatever their declared type).
enum class NumberReading { AsDeclared, AsText };

// Throws CallError when a row cannot be read. Leaves the statement's cursor open.
StatementResult FetchResult(const OdbcHandle& statement, bool wide,
                            NumberReading numbers = NumberReading::AsDeclared);

// The rows that the executed statement changed; -1 when the driver does not tell.
long long RowsAffected(const OdbcHandle& statement);

}  // namespace platform::ado
