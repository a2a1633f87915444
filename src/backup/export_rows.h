#pragma once
// Reading the rows of an export through ShopRecordset on ShopConnection.
#include <optional>
#include <string>

#include "db/AdoRecordset.h"

// Runs the count statement, reads its one unnamed column as the row count, then runs the rows
// statement; both take the same parameters. Returns the row count, or nothing when either
// statement failed: then the database's reason is in ShopRecordset->LastStatementError().
std::optional<int> OpenExportRows(const std::string& countStatement,
                                  const std::string& rowsStatement,
                                  const StatementParameters& parameters = {});

// Appends one INSERT line per row of the open result, from the current row on: rowCount rows
// at most, fewer when the result ends first. With a sortShift, the first value is sort_idx
// raised by it; without one, sort_idx as it was read.
void AppendExportedRows(std::string& script, int rowCount, std::optional<double> sortShift);

// The title of an export whose count or rows statement failed: no file is written.
std::string ExportReadFailedTitle();
