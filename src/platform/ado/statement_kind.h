#pragma once
// Which statements leave the schema and the session as they were.
#include <QString>

namespace platform::ado {

// True for one plain SELECT, INSERT, UPDATE or DELETE (a common table expression before it
// included); false for anything that may change a table's shape or the session (definitions,
// USE, SET, EXEC, SELECT ... INTO, more than one statement) and for what it cannot tell.
bool KeepsSchemaAndSession(const QString& statement);

// Where a statement's text comes from: the program, whose own statements the test above is
// written for, or outside the program (a script's line), which may hold anything T-SQL runs,
// statements side by side without ";" among them, and is never taken to keep anything.
enum class StatementOrigin { Program, Outside };

}  // namespace platform::ado
