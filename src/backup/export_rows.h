#pragma once
// Reading the rows of an export through ShopRecordset on ShopConnection.
#include <optional>
#include <string>

#include "db/AdoRecordset.h"

// Runs the count statement, then the rows statement; both take the same parameters. False when
// either statement failed: then the database's reason is in ShopRecordset->LastStatementError().
// The count is not what the script is written from: another client may change the table between
// the two statements, so only the rows statement's result says which rows there are.
bool OpenExportRows(const std::string& countStatement, const std::string& rowsStatement,
                    const StatementParameters& parameters = {});

// Appends one INSERT line for each row of the open result, from the current row to its end. With
// a sortShift, the first value is sort_idx raised by it; without one, sort_idx as it was read. A
// NULL value is written as NULL, the shifted sort_idx included. Every other value must be a whole
// number, written in plain digits: at the first value that is not (a fraction, a text, a number
// too large to be held exactly, a value that could not be read) the rows stop and the result says
// which row and column hold it. The empty text when every row was written.
std::string AppendExportedRows(std::string& script, std::optional<double> sortShift);

// The title of an export whose rows could not be read or written as they are: no file is written.
std::string ExportReadFailedTitle(const std::string& reason);
