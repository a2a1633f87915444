#pragma once
// Reads the whole result of an executed ODBC statement into compact columns.
#include "platform/ado/odbc_handle.h"
#include "platform/ado/statement_result.h"

namespace platform::ado {

// Throws CallError when a row cannot be read. Leaves the statement's cursor open.
StatementResult FetchResult(const OdbcHandle& statement, bool wide);

// The rows that the executed statement changed; -1 when the driver does not tell.
long long RowsAffected(const OdbcHandle& statement);

}  // namespace platform::ado
