#include "platform/ado/driver_run.h"

namespace platform::ado {

DriverRun RunOnDriver(const std::function<SQLRETURN()>& execute, const OdbcHandle& statement,
                      bool wide, NumberReading numbers) {
    DriverRun run;
    try {
        run.result = execute();
        if (run.result == SQL_NO_DATA) {
            // Also how a searched UPDATE or DELETE that changed no row ends; the driver may
            // still give the count.
            run.fetched.rowsAffected = RowsAffected(statement);
        } else if (!Succeeded(run.result)) {
            // The diagnostics go with the next call on the handle: read them before closing.
            run.records = Diagnostics(statement, wide);
        } else {
            run.fetched = FetchResult(statement, wide, numbers);
        }
    } catch (...) {
        // Whatever stopped the fetch (the driver's error, a link cut off in the middle of the
        // result, or a result too large for memory), the rest of the result is discarded so
        // that the connection can run the next one, and the statement fails.
        run.result = SQL_ERROR;
        run.stopped = std::current_exception();
        try {
            run.records = Diagnostics(statement, wide);
        } catch (...) {
            run.records.clear();
        }
    }
    SQLFreeStmt(statement.get(), SQL_CLOSE);
    return run;
}

}  // namespace platform::ado
