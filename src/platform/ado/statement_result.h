#pragma once
// What a statement gave: its columns' names and tables and its rows, fetched whole.
#include <QString>
#include <vector>

#include "platform/ado/result_column.h"

namespace platform::ado {

struct StatementResult {
    bool hasRows = false;
    std::vector<QString> names;       // as the result delivers them
    std::vector<QString> baseTables;  // the table of each column; empty for an expression
    std::vector<ResultColumn> columns;
    long long rowsAffected = -1;

    long long RowCount() const {
        return columns.empty() ? 0 : static_cast<long long>(columns.front().size());
    }
};

}  // namespace platform::ado
