#pragma once
// The driver's part of a statement's run: what the call that ran it gave, its results read
// whole or the diagnostics of its failure, and its cursor closed. It touches nothing but the
// statement, so that it can run on a thread of its own (see StatementThread).
#include <exception>
#include <functional>
#include <vector>

#include "platform/ado/odbc_handle.h"
#include "platform/ado/result_fetch.h"
#include "platform/ado/statement_result.h"

namespace platform::ado {

struct DriverRun {
    SQLRETURN result = SQL_ERROR;
    StatementResult fetched;
    std::vector<Diagnostic> records;  // of a run or a fetch that failed
    std::exception_ptr stopped;       // what stopped the run or its fetch
    bool cancelled = false;           // cancelled at its deadline
};

// Calls execute, which runs statement, and reads what it gave, its numbers as numbers asks;
// never throws.
DriverRun RunOnDriver(const std::function<SQLRETURN()>& execute, const OdbcHandle& statement,
                      bool wide, NumberReading numbers);

}  // namespace platform::ado
